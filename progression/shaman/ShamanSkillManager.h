#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class Slider;

/// The bar over the shaman, which counts the player's moves until his power is ready. It stays hidden and
/// counts nothing while he is locked.
class ShamanSkillManager : public Component {
public:
    static void Describe(Describer& type);

    /// The scene's bar, if it has one.
    static Handle<ShamanSkillManager> instance();

    void OnMovementEnd();
    void OnUseShamanPower();

    /// Unlocks the shaman at the start, and makes his power cheap.
    bool ForTest = false;
    int MovementInNeed = 0;
    /// One above the need while the power is ready.
    int CurrentMovement = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Appear();
    void FindMovementInNeedToActivePower();
    void LoadCurrentMovement();
    void SetCurrentMovement(int value);
    void ResetCurrentMovement();
    void CheckForShamanPowerActivation();

    Handle<Slider> MySlider;
    Handle<Object> Star;
};

}  // namespace tumbra
