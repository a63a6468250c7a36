/*
 * Plays the XP award as a chain of steps, in which the end callback of one step starts the next.
 * After a rank-up the gauge fills to the top, the badge pops, the XP text rises and goes, and the
 * gauge fills again from zero; within a rank the gauge and the text share one step. Both ways end
 * in `Rest` and `FlyToRing`, which closes the dialog. `init` must come first, because it stores
 * the two fills and the new rank that later steps read.
 */
#include "progression/ranks/DialogXPRank.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "engine/base/Registry.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "platform/Haptics.h"
#include "progression/ranks/RankUtility.h"
#include "progression/ranks/XPRankCircle.h"

namespace tumbra {
namespace {

constexpr float unitTime = 0.2f;
// A whole bar takes 10 * 0.2 = 2 s.
constexpr float kFullBarSeconds = 10 * unitTime;
constexpr Vec2 kXpTextStart{-15, 175};
constexpr Vec2 kXpTextEnd{-15, 397};
constexpr Vec3 kBadgePopScale{0.8f, 0.8f, 1};
constexpr Vec3 kBadgeScaleInRing{0.42f};
constexpr float kFlightSeconds = 1;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

TUMBRA_COMPONENT(DialogXPRank);

void DialogXPRank::Describe(Describer& type) {
    SteppedDialog::Describe(type);
    type.Field("progressBar", &DialogXPRank::progressBar)
        .Field("rankText", &DialogXPRank::rankText)
        .Field("rankObj", &DialogXPRank::rankObj)
        .Field("rankUpEffect1", &DialogXPRank::rankUpEffect1)
        .Field("rankUpEffect2", &DialogXPRank::rankUpEffect2)
        .Field("txtXpEarned", &DialogXPRank::txtXpEarned)
        .Field("pnlStage", &DialogXPRank::pnlStage);
}

void DialogXPRank::init(int oldRank, int oldXP, int newRank, int newXP, int increment) {
    LetBackKeySpeedUp();
    newRank_ = newRank;
    // Each fill is measured against the need of its own rank, so after a rank-up the two are not
    // on one scale, and the gauge cannot run straight from one to the other.
    oldFill = RankUtility::Instance().CalculateXpPercentInCurrentRank(oldRank, oldXP);
    newFill = RankUtility::Instance().CalculateXpPercentInCurrentRank(newRank, newXP);
    rankUpEffect1->SetActive(false);
    rankUpEffect2->SetActive(false);
    progressBar->fillAmount = oldFill;
    rankText->text = std::to_string(oldRank);
    txtXpEarned->text = fmt::format("+{}", increment);
    // Hidden until `LaunchXpText` switches it on.
    txtXpEarned->Owner().SetActive(false);

    const auto next = [this, rankUp = oldRank != newRank] { rankUp ? FillToTheTop() : RaiseXpTextAndFill(); };
    // A short pause before the first movement. With a hurry of 2, a press at the start cuts the
    // 0.6 s to 0.3 s.
    Run({.name = "Open", .hurry = 2, .nodes = {{.duration = 0.6f, .onFinish = next}}});
}

void DialogXPRank::FillToTheTop() {
    // The time shrinks with the way left, which keeps the pace even: from 0.75 it is 0.25 * 2 =
    // 0.5 s. Carried-over XP can put `oldFill` above 1, and `max` then gives 0 instead of a
    // negative time.
    const float seconds = std::max(1 - oldFill, 0.0f) * kFullBarSeconds;
    Run({.name = "FillToTheTop", .hurry = 10, .nodes = {Fill(oldFill, 1, seconds, [this] {
                                                  CelebrateRank();
                                              })}});
}

void DialogXPRank::CelebrateRank() {
    // The number changes while the gauge is still full; `FillNewRank` restarts the gauge from zero
    // later.
    rankText->text = std::to_string(newRank_);
    Service<platform::Haptics>().Trigger(platform::Haptic::Success);
    rankUpEffect1->SetActive(true);
    rankUpEffect2->SetActive(true);
    const TweenDefinition pop{.startValue = kBadgePopScale,
                              .endValue = Vec3(1),
                              .duration = unitTime,
                              .setter = [this](Vec3 scale) { rankObj->SetLocalScale(scale); },
                              .pattern = Pattern::backOut,
                              .onFinish = [this] { RaiseXpText(); }};
    Run({.name = "CelebrateRank", .hurry = 10, .nodes = {pop}});
}

void DialogXPRank::RaiseXpText() {
    // `LaunchXpText` is called while the node list is being built, so the text appears and the
    // sound plays just before the step itself starts.
    Run({.name = "RaiseXpText", .hurry = 10, .nodes = {LaunchXpText(2, [this] { DropXpText(); })}});
}

void DialogXPRank::DropXpText() {
    // The text object ends here, so no later step may touch `txtXpEarned`. The tween that moved it
    // has finished by now.
    txtXpEarned->Owner().Destroy();
    Run({.name = "DropXpText", .hurry = 50, .nodes = {{.duration = 0.06f, .onFinish = [this] {
                                                           FillNewRank();
                                                       }}}});
}

void DialogXPRank::FillNewRank() {
    // Without XP to carry over the gauge still empties, to match the ring that it lands on.
    const float seconds = newFill > 0 ? kFullBarSeconds : 0;
    // Unlike `FillToTheTop`, a fill above zero takes the full 2 s however short its way is.
    Run({.name = "FillNewRank", .hurry = 10, .nodes = {Fill(0, newFill, seconds, [this] { Rest(); })}});
}

void DialogXPRank::RaiseXpTextAndFill() {
    const auto next = [this] {
        txtXpEarned->Owner().Destroy();
        Rest();
    };
    // Only the text node carries a callback. Its 4 s are twice the gauge's 2 s, and the chain goes
    // on when the text is done.
    Run({.name = "RaiseXpTextAndFill",
         .hurry = 20,
         .nodes = {Fill(oldFill, newFill, kFullBarSeconds), LaunchXpText(4, next)}});
}

void DialogXPRank::Rest() {
    Run({.name = "Rest", .hurry = 10, .nodes = {{.duration = 0.4f, .onFinish = [this] { FlyToRing(); }}}});
}

void DialogXPRank::FlyToRing() {
    // The ring is looked up only now, and it must still be there: its mask gives the flight its
    // target.
    const Object& ring = SingletonManager::Instance().XPRankCircle()->rankCircleMask->Owner();
    // The callback sits on the move, whose 1 s is longer than the fade's 0.6 s. It calls
    // `HideAndCleanUp` because `SteppedDialog` turns `Hide` into a mere speed-up, which would
    // leave the dialog open.
    const TweenDefinition move{.startValue = rankObj->Position(),
                               .endValue = ring.Position(),
                               .duration = kFlightSeconds,
                               .setter = [this](Vec3 position) { rankObj->SetPosition(position); },
                               .onFinish = [this] { HideAndCleanUp(); }};
    const TweenDefinition shrink{.startValue = rankObj->LocalScale(),
                                 .endValue = kBadgeScaleInRing,
                                 .duration = kFlightSeconds,
                                 .setter = [this](Vec3 scale) { rankObj->SetLocalScale(scale); }};
    // The overlay's own alpha is captured once and each share is applied to that value.
    // Multiplying the current alpha instead would compound from update to update. An alpha of 0.8
    // at share 0.5 gives 0.4.
    const auto dim = [this, alpha = Owner().Get<Image>().color.a](Vec3 share) {
        Owner().Get<Image>().color.a = alpha * share.x;
        pnlStage->SetOpacity(share.x);
    };
    const TweenDefinition fade{.startValue = Vec3(1), .duration = kFadeSeconds, .setter = dim};
    Run({.name = "FlyToRing", .hurry = 10, .nodes = {fade, shrink, move}});
}

TweenDefinition DialogXPRank::Fill(float from, float to, float seconds, Action next) {
    // A tween works on a `Vec3`, so the fill travels in all three parts and the setter reads x.
    return {.startValue = Vec3(from),
            .endValue = Vec3(to),
            .duration = seconds,
            .setter = [this](Vec3 fill) { progressBar->fillAmount = fill.x; },
            .onFinish = std::move(next)};
}

TweenDefinition DialogXPRank::LaunchXpText(float seconds, Action next) {
    txtXpEarned->Owner().SetActive(true);
    SoundTrigger::Instance().PlayXpEarned();
    // The third value is the opacity.
    const auto place = [this](Vec3 value) {
        txtXpEarned->Owner().SetLocalPosition({value.x, value.y, 0});
        txtXpEarned->Owner().SetOpacity(value.z);
    };
    // Halfway between the two values the text stands at y 286 with opacity 0.5; x is -15
    // throughout.
    return {.startValue = {kXpTextStart, 1},
            .endValue = {kXpTextEnd, 0},
            .duration = seconds,
            .setter = place,
            .onFinish = std::move(next)};
}

}  // namespace tumbra
