/*
 * Plays winter's attack on one column and turns its hit into a frozen brick. The animation rolls
 * one ball to the target's x; when that roll completes, a second ball is dropped there. The
 * falling ball's trigger then decides what is hit, so the brick that freezes need not be the one
 * that was aimed at. The brick's feature holds the frozen state, and its ThemeAnimation shows it.
 */
#include "boosters/winter/Snowball.h"

#include "boosters/animation/BoosterSteps.h"
#include "boosters/winter/ThemeAnimation.h"
#include "boosters/winter/WinterUtility.h"
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "progression/themes/ThemeOrganizer.h"

namespace tumbra {
namespace {

constexpr float kDepth = booster_steps::kFigureDepth;
constexpr float kBoardMiddleX = 3.5f;
constexpr float kLeftStartX = 0;
constexpr float kRightStartX = 7.5f;
constexpr float kRollY = 11;
constexpr float kBelowBoardY = -5;
constexpr float kRollDegrees = 330;
constexpr Vec3 kStartScale{0.6f, 0.6f, 1};
constexpr int kStandInColorId = 1;

const ThemeOrganizer& Effects() {
    return *SingletonManager::Instance().ThemeOrganizer();
}

// The fall covers 16 units, from y 11 to -5, in half a second. A ball that meets nothing is
// destroyed at the end of it, below the board.
void Drop(float x) {
    Object& ball = Instantiate(Effects().FreezeSnowBallFalling, {.position = Vec3(x, kRollY, kDepth)});
    tween::MoveYTo(ball, kBelowBoardY,
                   {.time = AnimWinterBlockFreezer::timeSnowBallFalling, .destroyOnComplete = true});
}

}  // namespace

void AnimWinterBlockFreezer::ExecuteAnimation() {
    if (!TargetBrickObject) return;
    const float x = TargetBrickObject->Position().x;
    // The ball enters from the side farther from the target, so that it has some way to roll. A
    // target at x 5 gets a ball from x 0, one at x 2 a ball from 7.5.
    const bool fromLeft = x >= kBoardMiddleX;
    SoundTrigger::Instance().PlayWindStorm();
    Instantiate(fromLeft ? Effects().Effect_SnowStorm_LTR : Effects().Effect_SnowStorm_RTL);

    const Vec3 start{fromLeft ? kLeftStartX : kRightStartX, kRollY, kDepth};
    Object& ball = Instantiate(Effects().FreezeSnowballRolling, {.position = start});
    ball.SetLocalScale(kStartScale);
    tween::ScaleTo(ball, Vec3(1), {.time = timeSnowBallRolling});
    tween::RotateBy(ball, fromLeft ? -kRollDegrees : kRollDegrees, {.time = timeSnowBallRolling});
    // The lambda keeps a copy of x, not the brick: the drop happens there even when the target has
    // moved or gone during the roll.
    tween::MoveXTo(ball, x,
                   {.time = timeSnowBallRolling, .destroyOnComplete = true, .onComplete = [x] { Drop(x); }});
}

TUMBRA_COMPONENT(SnowBallFalling);

void SnowBallFalling::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("OnTriggerEnter", &SnowBallFalling::OnTriggerEnter);
}

void SnowBallFalling::OnTriggerEnter(Handle<Object> touched) {
    if (touched->Tag() != kBrickTag) return;
    // A brick that has left the matrix lingers on screen, but must not get a feature that would outlive it.
    const std::optional<PlacedBrick> brick = booster_steps::Locate(touched);
    if (!brick) return;

    GameData& data = GameData::SingleInstance();
    BrickFeature* feature = data.FindFeature(brick->id);
    if (!feature) {
        data.CurrentLevelBrickFeatureList.try_emplace(brick->id, BrickTypeEnum::Normal, kStandInColorId,
                                                      BrickThemeTypeEnum::Frozen);
    } else if (WinterUtility::CanFreeze(*feature)) {
        // The state is set before the looks. A brick that cannot freeze skips this branch, and the
        // ball falls on to the next one.
        feature->BrickThemeTypeEnum = BrickThemeTypeEnum::Frozen;
        FreezeTheBlock(*touched);
    }
}

// Expects a brick that carries a ThemeAnimation, and leaves marking the feature to the caller.
void SnowBallFalling::FreezeTheBlock(Object& brick) {
    SoundTrigger::Instance().PlaySnowBallHitImpact();
    Instantiate(Effects().FreezeBlockHitIceEffect, {.position = Vec3(Vec2(brick.Position()), kDepth)});
    brick.Get<ThemeAnimation>().FreezeMe();
    Owner().Destroy();
}

}  // namespace tumbra
