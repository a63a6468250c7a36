/*
 * Plays the sweep that empties the board and then clears the board's data. ExecuteAnimation
 * launches the figure, sets the bricks shaking and starts two routines, one that turns the figure
 * and one that finishes. All delays count from that same moment, so the constants below form one
 * timeline. The booster animation stays registered with AnimTimingManager from the first step
 * until the board is empty.
 */
#include "boosters/animation/AnimCleanBoard.h"

#include <string>

#include "boosters/animation/BoosterSteps.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/state/GameData.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

using booster_steps::kFigureDepth;

/// The skin's figure is drawn for the middle of the board; at this size it sweeps over two rows and leaves
/// the shaking bricks in sight.
constexpr float kSweepScale = 0.35f;
// With a sweep of 6 seconds, the figure turns at 3.6, the bricks shake from 4.5 to 5.5, and the
// board is cleared at 6.5. The end must stay after the shake, which still works on the brick
// objects.
constexpr float kTurnDelay = AnimCleanBoard::duckAnimationTime * 0.6f;
constexpr float kShakeDelay = AnimCleanBoard::duckAnimationTime - 1.5f;
constexpr float kShakeSeconds = 1;
constexpr float kEndDelay = AnimCleanBoard::duckAnimationTime + 0.5f;
constexpr Vec3 kShake{0.4f, 0, 0};

// In from the right along the lower row, up at the left, and back out to the right higher up.
const std::vector<Vec3> kSweep{
    {7.5f, 3, kFigureDepth}, {-0.2f, 3, kFigureDepth}, {-0.2f, 6, kFigureDepth}, {7.5f, 6, kFigureDepth}};

// When the shake completes, its message carries the brick's name, which tells the receiver which
// object to destroy.
void ShakeAway(Object& brick) {
    tween::ShakePosition(brick, kShake,
                         {.time = kShakeSeconds,
                          .delay = kShakeDelay,
                          .ease = Ease::OutBounce,
                          .completeMessage = {"DestroyObjectByName", brick.Name()}});
}

}  // namespace

void AnimCleanBoard::ExecuteAnimation() {
    AnimTimingManager::SingleInstance().AddBoosterAnimation(AnimTypeEnum::BoosterCleanBoard);
    Object& figure = booster_steps::LaunchFigure(BoosterName::CleanBoard, "btnBoosterCleanBoard");
    figure.SetLocalScale({kSweepScale, kSweepScale, 1});
    tween::MoveAlong(figure, kSweep, {.time = duckAnimationTime, .ease = Ease::Linear});
    for (const PlacedBrick& brick : GameData::SingleInstance().boardMatrix.Bricks()) {
        // A brick without an object has nothing to shake, but it still leaves the board in Wait.
        if (const Handle<Object> object = FindBrickObject(brick.id)) ShakeAway(*object);
    }
    booster_steps::Run(Wait2(kTurnDelay, figure));
    booster_steps::Run(Wait(kEndDelay, figure));
}

Routine AnimCleanBoard::Wait2(float seconds, Handle<Object> figure) {
    co_await Seconds(seconds);
    // A negative x scale mirrors the figure, so that it faces the way it goes back.
    figure->SetLocalScale({-kSweepScale, kSweepScale, 1});
}

Routine AnimCleanBoard::Wait(float seconds, Handle<Object> figure) {
    co_await Seconds(seconds);
    BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    // The bricks are read afresh after the delay instead of being remembered from the start. The
    // board gives the ids to discard, so it may be emptied only after the loop.
    for (const PlacedBrick& brick : board.Bricks()) {
        DiscardBrick(brick.id);
    }
    board = {};
    // Pairs with the registration in ExecuteAnimation; left out, the animation would stay
    // registered.
    AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeEnum::BoosterCleanBoard);
    figure->Destroy();
}

}  // namespace tumbra
