/*
 * Plays the charger's run as timed steps: the figure rises to the middle of the board, shakes,
 * dives onto the target and sets it off. ExecuteAnimation starts the flight's tweens and two
 * routines together, with delays counted from the same moment, so the time constants have to agree
 * with each other. One routine switches the crackle on; the other, Wait, makes the hit, pays for
 * the booster and hands over to Wait2, which clears up. The target passes through as a brick id,
 * the figure as a handle.
 */
#include "boosters/animation/AnimElectricBooster.h"

#include "boosters/animation/BoosterSteps.h"
#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Describer.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

constexpr BoosterName kCharger = BoosterName::BlowingBrick;

constexpr float kRiseSeconds = 1;
constexpr float kShakeSeconds = 2;
constexpr float kDiveSeconds = 1;
constexpr float kVanishSeconds = 0.5f;
// The dive starts after rise and shake, at 1 + 2 = 3 seconds, and lands at 3 + 1 = 4, the moment
// at which Wait strikes.
constexpr float kDiveDelay = kRiseSeconds + kShakeSeconds;

constexpr Vec3 kBoardMiddle{3.5f, 4.5f, -4};
constexpr Vec3 kChargingScale{1.2f, 1.2f, 1};
constexpr Vec3 kHitScale{0.6f, 0.6f, 1};
constexpr float kShakeDegrees = 10;

constexpr float kGatherSeconds = 0.5f;
constexpr Vec3 kGatheredScale{0.1f, 0.1f, 1};
constexpr float kGatheredSparksPerSecond = 100;

// The target is a fixed point taken at the start, so the dive does not follow a brick that moves
// later. Both dive tweens share one set of options, which makes place and size arrive together.
void Fly(Object& charger, Vec3 target) {
    tween::MoveTo(charger, kBoardMiddle, {.time = kRiseSeconds, .ease = Ease::InOutQuart});
    tween::ScaleTo(charger, kChargingScale, {.time = kRiseSeconds, .ease = Ease::InCirc});
    tween::ShakeRotation(charger, kShakeDegrees, {.time = kShakeSeconds, .delay = kRiseSeconds});

    const TweenOptions dive{.time = kDiveSeconds, .delay = kDiveDelay, .ease = Ease::InCirc};
    tween::MoveTo(charger, target, dive);
    tween::ScaleTo(charger, kHitScale, dive);
}

}  // namespace

void AnimElectricBooster::ExecuteAnimation() {
    Log::Info("Executing Blowing Booster Animation");
    // Checked before Begin, so a use without a target holds nothing, launches no figure and costs
    // nothing.
    const std::optional<PlacedBrick> target = booster_steps::Locate(TargetBrickObject);
    if (!target) return booster_steps::ReportNoTarget("txt_ChargerError");

    booster_steps::Begin(kCharger);
    Object& charger = booster_steps::LaunchFigure(kCharger, "btnBoosterBlowing");
    SoundTrigger::Instance().PlayBlowingBooster();
    booster_steps::Run(WaitForElectricBgActivation(kRiseSeconds, charger));
    charger.Get<ElectricBoosterPrefab>().scaleElectricEffectDown(kRiseSeconds, kGatherSeconds);
    Fly(charger, target->Position());
    booster_steps::Run(Wait(kDiveDelay + kDiveSeconds, target->id, charger));
}

void AnimElectricBooster::ElectrifyTargetBrick(int brickId) {
    BrickFeature* feature = GameData::SingleInstance().FindFeature(brickId);
    if (!feature) return;
    // A present brick blown this way pays nothing.
    if (feature->BrickType == BrickTypeEnum::Present) GameData::SingleInstance().currentPresentLost = true;
    // This overwrites the type, so the test for a present has to come first.
    feature->BrickType = BrickTypeEnum::Blowing;
    SingletonManager::Instance().Main()->gameEngine.value().RemoveOneBlowingBrick(brickId);
}

Routine AnimElectricBooster::WaitForElectricBgActivation(float seconds, Handle<Object> charger) {
    co_await Seconds(seconds);
    charger->Get<ElectricBoosterPrefab>().ActivateElectricity();
}

Routine AnimElectricBooster::Wait(float seconds, int brickId, Handle<Object> charger) {
    co_await Seconds(seconds);
    ElectrifyTargetBrick(brickId);
    Service<platform::Haptics>().Trigger(platform::Haptic::Medium);
    tween::ScaleTo(*charger, {0, 0, 1}, {.time = kVanishSeconds});
    // The wait is as long as the shrinking, so the figure is destroyed once it has reached zero
    // size.
    booster_steps::Run(Wait2(kVanishSeconds, charger));
    // Spend also saves the game, so it follows the strike on the board.
    booster_steps::Spend(kCharger);
}

Routine AnimElectricBooster::Wait2(float seconds, Handle<Object> charger) {
    co_await Seconds(seconds);
    charger->Destroy();
    // Releases what Begin held; an earlier exit from this chain of routines would have to do the
    // same.
    booster_steps::End(kCharger);
}

TUMBRA_COMPONENT(ElectricBoosterPrefab);

void ElectricBoosterPrefab::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("electricGround", &ElectricBoosterPrefab::electricGround);
}

void ElectricBoosterPrefab::OnCreate() {
    electricGround->SetActive(false);
}

void ElectricBoosterPrefab::ActivateElectricity() {
    electricGround->SetActive(true);
}

void ElectricBoosterPrefab::scaleElectricEffectDown(float delay, float time) {
    // With a delay of 1 and a time of 0.5, the crackle shrinks to a tenth of its width and height
    // between seconds 1 and 1.5, while the figure shakes.
    tween::Value(Owner(), Vec3(1), kGatheredScale,
                 [this](Vec3 scale) { electricGround->SetLocalScale(scale); },
                 {.time = time, .delay = delay, .ease = Ease::InQuad, .onComplete = [this] {
                      electricGround->Get<Particles>().rate = kGatheredSparksPerSecond;
                  }});
}

}  // namespace tumbra
