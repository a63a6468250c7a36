#pragma once

#include <map>
#include <memory>

#include "boosters/inventory/BoosterName.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace tumbra {

class IAnim;

/// A Collector's figure and the x that it should face.
struct AnimCleanColorsContainer {
    float TargetPosX = 0;
    Handle<Object> InstantiatedPrefab;
};

/// Takes the taps on the booster buttons and queues the boosters' animations, which run their routines on it.
/// Nothing is spent here: an animation does that when it has had its effect.
class BoosterEvent : public Component {
public:
    static void Describe(Describer& type);

    // Each uses its booster, says that it is locked, or offers more of it. A button waits for an idle board;
    // a tip passes `overrideAnimation` and does not.
    void UseSmashBlocks(bool overrideAnimation);
    void UseElectricBooster(bool overrideAnimation);
    void UseCleanColors(bool overrideAnimation);
    /// Empties the board for free, unless something is moving.
    void UseCleanTheBoard();

    // The buttons of the level-start panel.
    void BtnStartMenuBlowing_Clicked();
    void BtnStartMenuCleanColor_Clicked();
    void BtnStartMenuSmasher_Clicked();

    void BtnBuyGem_Clicked();
    void BoosterButtonClickVibration();
    void PlayJumpSound();
    void PlayBlockEatSound();
    void RotateSquirrel(const AnimCleanColorsContainer& container);
    bool BoardIncludesNormalBrick() const;

    /// The burst where a collected brick vanishes.
    Template CleanColorsPoofEffect;

private:
    /// Whether the booster is to be queued now. Tells the player when it is locked or has run out.
    bool Admit(BoosterName name, bool overrideAnimation);
    bool IsQueuedOrRunning(BoosterName name) const;
    void Queue(BoosterName name, std::shared_ptr<IAnim> animation);

    /// Only the queue owns an animation, so an entry expires when it starts or the queue is dropped.
    std::map<BoosterName, std::weak_ptr<IAnim>> queued_;
};

}  // namespace tumbra
