#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Every.h"
#include "engine/render/Picture.h"
#include "progression/shaman/ShamanFigure.h"

namespace tumbra {

class Sprite;
struct FingerEvent;

/// The masked shaman. On a menu he leads to the mask dialog; on the board monster he carries a power that
/// lifts one brick away.
class ShamanRanking : public ShamanFigure {
public:
    static void Describe(Describer& type);

    /// The one on the board monster; nothing while he is locked or outside a game.
    static Handle<ShamanRanking> OnGame();

    /// `scene` is "intro" for the home screen.
    void SetForUI(std::string_view scene);
    void SetForGame();

    /// Puts on the mask that the profile names.
    void WearMask();
    /// Gives and selects the next reward mask, which the next `WearMask` shows. False when none is left.
    static bool UnlockNextShamanMask();
    void OpenMaskSelectionModal();

    void OnTap(const FingerEvent& tap);
    /// Does nothing unless the power is ready and the board idle.
    void TappedForPowerUsage();
    void SetShamanPowerActive();
    /// Spends the power and saves the game.
    void SetShamanPowerPassive();
    /// Queues the magic that lifts the brick.
    void DestroyBlock(int blockId);

    Handle<Sprite> imgShamanMask;
    /// By mask number, `Constants::kMaskCount` of them.
    std::vector<Picture> shamanMaskList;
    Handle<Object> phShamanEffect;
    /// The glow while the power is ready.
    Handle<Object> phShamanPowerIdleEffect;
    /// One pair leans on the monster's head, the other holds his rattle and staff on the menus.
    Handle<Object> leftArm, rightArm, leftArmUI, rightArmUI;
    /// Set while his magic silences the music, so that leaving the scene meanwhile brings it back.
    bool holdsMusic = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ShowArms(bool inGame);
    void ShowPower(bool ready);
    void Fidget();

    std::optional<Every> every8_2SecondsForInGame;
};

}  // namespace tumbra
