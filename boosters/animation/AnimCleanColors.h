#pragma once

#include <vector>

#include "core/animation/IAnim.h"
#include "core/state/BoardMatrix.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The Collector sends a figure to each of its targets, and then they all vanish together. It scores nothing.
class AnimCleanColors : public IAnim, public AnimBoosterBase {
public:
    static constexpr float floatingTime = 2;        ///< Until the figures have landed.
    static constexpr float waitOnBlockTime = 0.5f;  ///< From the landing to the magic.
    static constexpr float animationTime = 1.5f;    ///< From the magic until the bricks vanish.

    void ExecuteAnimation() override;

    std::vector<Handle<Object>> TargetBrickObjectList;

private:
    static Routine WaitForEffectInstantiate(float seconds, Handle<Object> figure);
    static Routine Wait(float seconds, std::vector<PlacedBrick> bricks, std::vector<Handle<Object>> figures);
};

/// On the root of a Collector's figure, which takes its looks from the button: the colour that it collects.
class CollectorPrefab : public Component {
public:
    static void Describe(Describer& type);

    Handle<Object> MagicEffect;
    Handle<Object> SpriteObject;

private:
    void OnCreate() override;
};

}  // namespace tumbra
