#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

/// Carries a cloud to the left in stretches, and brings it in again from the right. It changes sides some 400
/// units from its parent's middle, so a parent that is scaled up keeps that out of sight on wide screens.
class CloudAnimation : public Component {
public:
    static void Describe(Describer& type);

    float animationTime = 20;  ///< Of one stretch.
    float moveByX = -200;
    /// Makes the stretches longer and fewer, at the same speed.
    float optimizationConstant = 1;

private:
    void OnStart() override;
    void MoveOn();
};

/// Scrolls the picture of the `Sprite` beside it, by shares of its size a second.
class AnimationScrollTexture : public Component {
public:
    static void Describe(Describer& type);

    float SpeedX = 0.25f;
    float SpeedY = 0.25f;

private:
    void OnUpdate() override;
};

}  // namespace tumbra
