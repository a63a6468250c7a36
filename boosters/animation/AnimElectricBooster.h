#pragma once

#include "core/animation/IAnim.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The Charger crackles in the middle of the board, dives onto `TargetBrickObject` and sets it off as a
/// blowing brick.
class AnimElectricBooster : public IAnim, public AnimBoosterBase {
public:
    void ExecuteAnimation() override;

    /// Makes the brick a blowing one, and blows it with its chain.
    static void ElectrifyTargetBrick(int brickId);

private:
    static Routine WaitForElectricBgActivation(float seconds, Handle<Object> charger);
    /// The hit, and then the clean-up.
    static Routine Wait(float seconds, int brickId, Handle<Object> charger);
    static Routine Wait2(float seconds, Handle<Object> charger);
};

/// On the root of the Charger's figure.
class ElectricBoosterPrefab : public Component {
public:
    static void Describe(Describer& type);

    void ActivateElectricity();
    /// Draws the crackle in from all over the board to the figure.
    void scaleElectricEffectDown(float delay, float time);

    Handle<Object> electricGround;

private:
    void OnCreate() override;
};

}  // namespace tumbra
