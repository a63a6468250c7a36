#pragma once

#include <string>
#include <vector>

#include "core/animation/IAnim.h"
#include "core/state/BoardMatrix.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The Smasher breaks the wide ordinary bricks into pieces of their colour. The matrix and the features hold
/// the pieces from the first frame; the objects follow strike by strike.
class AnimSmashBlocks : public IAnim, public AnimBoosterBase {
public:
    static constexpr float timeInitial = 1.5f;             ///< The entry flight.
    static constexpr float timeStarEffect = 0.5f;          ///< The pause after it.
    static constexpr float timeIntervalInterBrick = 0.8f;  ///< The flight onto a target.
    static constexpr float timeOnBrick = 0.2f;             ///< From a strike to the next flight.

    void ExecuteAnimation() override;

    /// From the bottom left: the ordinary bricks of width 3 and 4, or those of width 2 when there are none.
    static std::vector<int> identifyTargetBlockIds();
    /// The pieces' widths from left to right, drawn at random; none for a brick that cannot be split.
    static std::vector<int> getSmashedBlockPattern(int blockWidth);
    static std::string DebugListInt(const std::vector<int>& ids);

private:
    /// Splits the brick in the matrix and arranges its strike, for the flight that begins after `delay`.
    static void Smash(int targetId, float delay, Object& smasher, std::string& trace);

    static Routine WaitForAnimationStart(float seconds, Handle<Object> smasher);
    static Routine WaitAndExecuteReplace(float seconds, std::vector<PlacedBrick> pieces, int targetId,
                                         Handle<Object> smasher);
    static Routine Wait(float seconds, Handle<Object> smasher);
};

/// On the root of the Smasher's figure, beside the clip player that swings it.
class SmasherPrefab : public Component {
public:
    static void Describe(Describer& type);

    void PlayHitEffect();

    Handle<Object> Effect_Softstar;
    Handle<Object> Effect_Hit;
};

}  // namespace tumbra
