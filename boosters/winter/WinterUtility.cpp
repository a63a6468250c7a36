/*
 * Decides whether a move brings a freeze, and picks the brick for it. The decision uses up the
 * logic's flag for a new move; the pick filters the bricks on screen by their features and pushes
 * a snowball animation, which starts only when AnimManager next processes its queue.
 */
#include "boosters/winter/WinterUtility.h"

#include <algorithm>
#include <utility>

#include "boosters/winter/Snowball.h"
#include "core/animation/AnimManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

// A roll from 0 to 99 freezes when it does not pass the level's limit.
constexpr int kBaseLimit = 20;
constexpr int kLimitPerLevel = 3;
constexpr int kHighestLimit = 80;

constexpr int kTopRow = Constants::boardHeight - 1;

}  // namespace

WinterUtility& WinterUtility::Instance() {
    return Single<WinterUtility>();
}

bool WinterUtility::DecideForFrozenBlock() {
    GameLogic& logic = GameLogic::SingleInstance();
    // Reading the flag also clears it, so a move whose roll fails gets no second roll.
    if (!std::exchange(logic.NewMoveMade_ForWinter, false)) return false;
    // Level 5 gives a limit of 35, so the rolls 0 to 35 pass, 36 out of 100. From level 20 on the
    // limit stays at 80.
    const int limit =
        std::min(kBaseLimit + kLimitPerLevel * GameData::SingleInstance().CurrentLevel, kHighestLimit);
    return BoardRandom().Int(0, 100) <= limit && logic.TopBlock < kTopRow;
}

void WinterUtility::FreezeOneBlock() {
    std::vector<Handle<Object>> bricks = FindTagged(kBrickTag);
    // A brick without a feature is dropped as well, since there is nothing to judge it by.
    std::erase_if(bricks, [](const Handle<Object>& brick) {
        const BrickFeature* feature = GameData::SingleInstance().FindFeature(BrickIdOf(*brick).value_or(0));
        return feature == nullptr || !CanFreeze(*feature);
    });
    if (bricks.empty()) return Log::Error("FreezeOneBlock: no brick can freeze");

    const auto freezer = std::make_shared<AnimWinterBlockFreezer>();
    // The upper bound is exclusive, so the index stays in range; the return above rules out an
    // empty list.
    freezer->TargetBrickObject = bricks[BoardRandom().Int(0, static_cast<int>(bricks.size()))];
    AnimManager::SingleInstance().AnimQueue.push(freezer);
}

bool WinterUtility::CanFreeze(const BrickFeature& feature) {
    using enum BrickTypeEnum;
    return feature.BrickType != Blowing && feature.BrickType != Present && !feature.IsFrozen();
}

}  // namespace tumbra
