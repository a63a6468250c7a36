/*
 * Gives two decorations their idle life through repeating timers set in `OnStart`; neither does
 * any work per frame.
 */
#include "ui/decor/Critters.h"

#include "engine/Run.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

constexpr float kFirstBlinkChance = 1;
constexpr float kBlinkChanceInterval = 0.7f;
constexpr int kBlinkOdds = 3;
constexpr float kBlinkSeconds = 0.15f;

constexpr float kEarliestAntics = 2;
constexpr float kLatestAntics = 5;
constexpr float kAnticsInterval = 3.8f;

}  // namespace

TUMBRA_COMPONENT(FoxObject);

void FoxObject::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("leftEye", &FoxObject::leftEye).Field("rightEye", &FoxObject::rightEye);
}

void FoxObject::OnStart() {
    CallEvery(kFirstBlinkChance, kBlinkChanceInterval, [this] { WinkDecide(); });
}

void FoxObject::WinkDecide() {
    // One try in three blinks, so blinks come about 2.1 s apart on average.
    if (DecorRandom().Int(0, kBlinkOdds) != 1) return;
    ShowEyes(false);
    // The eyes reopen after 0.15 s, well before the next try at 0.7 s, so blinks cannot overlap.
    CallAfter(kBlinkSeconds, [this] { ShowEyes(true); });
}

void FoxObject::ShowEyes(bool shown) {
    leftEye->SetActive(shown);
    rightEye->SetActive(shown);
}

TUMBRA_COMPONENT(LittleMonsterObject);

void LittleMonsterObject::OnStart() {
    // The random first delay keeps several monsters out of step, since the interval after it is
    // the same for them all.
    CallEvery(DecorRandom().Float(kEarliestAntics, kLatestAntics), kAnticsInterval,
              [this] { Owner().Get<ClipPlayer>().QueueNext("littleMonsterAnim1"); });
}

}  // namespace tumbra
