#pragma once

#include "core/animation/IAnim.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// A storm rolls a snowball along the top of the board and drops it over the target. The board is not held,
/// so the player may move bricks out of its way, or into it.
class AnimWinterBlockFreezer : public IAnim, public AnimBoosterBase {
public:
    static constexpr float timeSnowBallRolling = 1;
    static constexpr float timeSnowBallFalling = 0.5f;

    void ExecuteAnimation() override;
};

/// On the falling ball, beside its trigger. It freezes the first brick on its way that can freeze.
class SnowBallFalling : public Component {
public:
    static void Describe(Describer& type);

    /// Shows the hit, and ends the ball together with its fall.
    void FreezeTheBlock(Object& brick);

private:
    void OnTriggerEnter(Handle<Object> touched);
};

}  // namespace tumbra
