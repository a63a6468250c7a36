/*
 * Empties up to three randomly drawn rows of the board while an angel figure is on show.
 * ExecuteAnimation registers with AnimTimingManager, draws the brick ids once, and starts one
 * SpiritAway per brick beside a single ReleaseBoard. SpiritAway deals with scene objects only; the
 * matrix, the registration and the save belong to ReleaseBoard, which acts after RevivalFinishTime
 * and so has to come after the last brick effect.
 */
#include "boosters/revival/AnimRevivalAngel.h"

#include "boosters/animation/BoosterSteps.h"
#include "boosters/use/BoosterEvent.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

using Angel = AnimRevivalAngel;

constexpr int kRowsTaken = 3;
constexpr Vec3 kAngelPlace{3.58f, 1.58f, booster_steps::kFigureDepth};
/// The magic sets out from this strip above the board.
constexpr Rect kSky{{-0.5f, 11.25f}, {6.6f, 12.32f}};
constexpr float kSkyDepth = -10;

// Takes the brick by value, since the routine outlives the loop that starts it. With the longest
// delay it ends after about 3 + 1.5 + 1 = 5.5 seconds, before ReleaseBoard acts at 7.
Routine SpiritAway(PlacedBrick brick, Template magicEffect) {
    platform::Random& random = DecorRandom();
    co_await Seconds(random.Float(Angel::SendMagicStartDelay, Angel::SendMagicEndDelay));
    const Vec3 start{random.Float(kSky.min.x, kSky.max.x), random.Float(kSky.min.y, kSky.max.y), kSkyDepth};
    const Handle<Object> magic = Instantiate(magicEffect, {.position = start});
    tween::MoveTo(*magic, Vec3(Vec2(brick.Position()), booster_steps::kFigureDepth),
                  {.time = Angel::EffectMoveTime, .ease = Ease::InOutSine});

    co_await Seconds(Angel::EffectMoveTime + Angel::DelayForWaitingBlockDisappear);
    magic->Destroy();
    // Looked up by id only after the wait; if the object has gone by then, there is no poof and
    // nothing to destroy.
    if (const Handle<Object> object = FindBrickObject(brick.id)) {
        Instantiate(SingletonManager::Instance().BoosterEvent()->CleanColorsPoofEffect,
                    {.position = object->Position()});
        object->Destroy();
    }
}

Routine ReleaseBoard(std::vector<int> brickIds) {
    co_await Seconds(Angel::RevivalFinishTime);
    for (const int id : brickIds) {
        GameData::SingleInstance().boardMatrix.Remove(id);
        DiscardBrick(id);
    }
    AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeEnum::RevivalAnimation);
    // Saved last, when the matrix has already lost the bricks.
    IOManager::SingleInstance().SaveGameProgress();
}

}  // namespace

void AnimRevivalAngel::ExecuteAnimation() {
    AnimTimingManager::SingleInstance().AddBoosterAnimation(AnimTypeEnum::RevivalAnimation);
    const std::vector<int> targets = identifyTargetBlockIds();
    // First, so that the board is released even if a template turns out to be missing.
    booster_steps::Run(ReleaseBoard(targets));

    Instantiate(templateRevivalAngel, {.position = kAngelPlace}).DestroyAfter(AngelPrefabLifeTime);
    const BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    // Each id came from this same matrix, and ReleaseBoard waits before it removes any, so Find
    // has a result here.
    for (const int id : targets) {
        booster_steps::Run(SpiritAway(board.Find(id).value(), templateRevivalMagicEffect));
    }
}

std::vector<int> AnimRevivalAngel::identifyTargetBlockIds() {
    const BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    std::vector<int> rows;
    for (int row = 0; row < Constants::boardHeight; ++row) {
        if (!board.IsRowEmpty(row)) rows.push_back(row);
    }
    Log::Info("rowNumbers {}", DebugListInt(rows));

    std::vector<int> ids;
    for (int drawn = 0; drawn < kRowsTaken && !rows.empty(); ++drawn) {
        // Relies on Int leaving out its upper bound. With rows 0, 1, 4 and 7, a draw of 2 takes
        // row 4, and the erase below keeps it from being drawn again.
        const auto row = rows.begin() + BoardRandom().Int(0, static_cast<int>(rows.size()));
        for (const PlacedBrick& brick : board.BricksInRow(*row)) {
            ids.push_back(brick.id);
        }
        rows.erase(row);
    }
    return ids;
}

std::string AnimRevivalAngel::DebugListInt(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        text += std::to_string(number) + ",";
    }
    return text;
}

}  // namespace tumbra
