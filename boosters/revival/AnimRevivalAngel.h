#pragma once

#include <string>
#include <vector>

#include "core/animation/IAnim.h"
#include "engine/data/Template.h"

namespace tumbra {

/// An angel makes room on the board: the bricks of three random rows vanish one by one. The matrix keeps them
/// until the end, so nothing falls meanwhile.
class AnimRevivalAngel : public IAnim, public AnimBoosterBase {
public:
    static constexpr float RevivalFinishTime = 7;
    /// The bounds of the wait before a brick's magic sets out.
    static constexpr float SendMagicStartDelay = 1;
    static constexpr float SendMagicEndDelay = 3;
    static constexpr float EffectMoveTime = 1.5f;
    static constexpr float DelayForWaitingBlockDisappear = 1;
    static constexpr float AngelPrefabLifeTime = 10;

    void ExecuteAnimation() override;

    /// Draws the rows, or takes all there are when fewer hold bricks.
    static std::vector<int> identifyTargetBlockIds();
    /// Each number followed by a comma.
    static std::string DebugListInt(const std::vector<int>& numbers);

    /// Whoever queues the animation sets these; `Prefabs/Revival/` has both.
    Template templateRevivalAngel;
    Template templateRevivalMagicEffect;
};

}  // namespace tumbra
