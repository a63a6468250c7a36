/*
 * Draws the piggy bank's views from the current profile and changes the amount and the offer's end
 * date stored there. A view becomes live at its first frame update, which refreshes it and
 * subscribes it to the change signal shared by the views; before that, and while it is not active,
 * its refresh methods return without doing anything. From then on it follows both the signal and
 * two repeating calls, one for the countdown and one for the shake. The countdown refresh also
 * notices that an offer has run out and empties the piggy bank.
 */
#include "progression/piggy/PiggyBankPanel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/SingletonManager.h"
#include "core/state/Constants.h"
#include "core/state/UserPref.h"
#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "services/events/QxAdjust.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

struct PiggyBankEvents {
    Signal<> changed;
};

constexpr float kCountdownInterval = 10;
constexpr float kShakeInterval = 5;
constexpr float kCountSeconds = 1;
constexpr float kShakeDegrees = 15;
constexpr float kShakeSeconds = 1;

constexpr int kCelebrationGems = 20;
constexpr Vec3 kCelebrationStart{13, 105, -1};
constexpr float kCelebrationStartScale = 0.1f;
constexpr float kGrowSeconds = 1;
constexpr float kMostGemDelay = 0.3f;
// Degrees, measured from the right towards the top. The sine is positive from 20 to 150, so each
// gem is thrown upwards.
constexpr float kLeastAngle = 20;
constexpr float kMostAngle = 150;
constexpr int kLeastThrow = 60;
constexpr int kMostThrow = 90;
constexpr float kThrowSeconds = 1;
constexpr float kGatherDelay = 3;
constexpr float kGatherSeconds = 1;
// The latest gem waits 0.3, starts to gather 3 later and flies for 1, which makes 4.3. Change this
// together with the delays above, or the reported length no longer matches the animation.
constexpr float kCelebrationSeconds = 4.3f;

void SetActive(const Handle<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

TUMBRA_COMPONENT(PiggyBankPanel);

void PiggyBankPanel::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("txtGemAmount", &PiggyBankPanel::txtGemAmount)
        .Field("txtCountdown", &PiggyBankPanel::txtCountdown)
        .Field("pnlCountdown", &PiggyBankPanel::pnlCountdown)
        .Field("pnlDiscount", &PiggyBankPanel::pnlDiscount)
        .Field("txtDiscount", &PiggyBankPanel::txtDiscount)
        .Field("txtPopupDescription", &PiggyBankPanel::txtPopupDescription)
        .Field("MyLocation", &PiggyBankPanel::MyLocation)
        .Field("effGlow", &PiggyBankPanel::effGlow)
        .Field("diamondEffect", &PiggyBankPanel::diamondEffect)
        .Field("diamonEffectPos", &PiggyBankPanel::diamonEffectPos)
        .Field("diamondOnFloor", &PiggyBankPanel::diamondOnFloor)
        .Field("BtnPurchase", &PiggyBankPanel::BtnPurchase)
        .Field("btnPurchaseActive", &PiggyBankPanel::btnPurchaseActive)
        .Field("btnPurchasePassive", &PiggyBankPanel::btnPurchasePassive)
        .Field("gemIconTemplate", &PiggyBankPanel::gemIconTemplate)
        .Field("pnlPiggyPanelOverlay", &PiggyBankPanel::pnlPiggyPanelOverlay)
        .Field("piggyBankIcon", &PiggyBankPanel::piggyBankIcon);
    type.Message("UpdateInfo", &PiggyBankPanel::UpdateInfo)
        .Message("btn_ShowPanelClicked", &PiggyBankPanel::btn_ShowPanelClicked)
        .Message("ShakePiggyBank", &PiggyBankPanel::ShakePiggyBank)
        .Message("PlayDiamondEffect", &PiggyBankPanel::PlayDiamondEffect);
}

// Both tests are needed: bonus gems can lift the amount to the threshold without starting a
// period, and then there is nothing to buy yet.
bool PiggyBankPanel::IsPiggyOfferActive() {
    const UserPref& profile = CurrentProfile();
    return Time::LocalDate() < profile.PiggyBankOfferEndDate &&
           profile.PiggyBankAmount >= Constants::PiggyBankThresholdMin;
}

// The signal lives in a single shared object, not in a view, so one raise reaches the panels and
// the progress bars alike.
Signal<>& PiggyBankPanel::OnChange() {
    return Single<PiggyBankEvents>().changed;
}

// The end date has to be cleared with the amount, because a later deposit starts a new period only
// when it finds no date set.
void PiggyBankPanel::Empty() {
    UserPref& profile = CurrentProfile();
    profile.PiggyBankAmount = 0;
    profile.PiggyBankOfferEndDate = {};
    profile.PiggyPopupPromptState = 0;
}

PiggyDeposit PiggyBankPanel::DepositPresent(int gems) {
    // Gems that come after the offer's end belong to the next period, not to the one that is emptied.
    ManagePiggyBankOffer();
    const PiggyDeposit deposit = DepositPresentGems(CurrentProfile(), gems, Time::LocalDate());
    SaveProfile();
    // Only the deposit that starts the period schedules the notification; later ones leave the end
    // date, and so the notification, as they are.
    if (deposit.offerStarted) SendToHud("ScheduleNotificationForPiggyBankTimeout");
    // Logs what fitted in, not what was offered: with 590 of 600 inside, a present of 50 counts as
    // 10.
    QxAdjust::inst().LogPiggyBankAdd(deposit.after - deposit.before,
                                     TrackerNames::PiggyBankSource::VIDEO_BLOCK);
    return deposit;
}

// May be called as often as wanted. Emptying clears the end date, so the next call returns at the
// first test, and several views that poll at once report a timeout only once.
void PiggyBankPanel::ManagePiggyBankOffer() {
    if (!PiggyOfferExpired(CurrentProfile(), Time::LocalDate())) return;
    // Read before the emptying, so that the log gets the number of gems lost.
    const int amount = CurrentProfile().PiggyBankAmount;
    Empty();
    SaveProfile();
    SendToHud("CancelNotificationForPiggyBankTimeout");
    QxAdjust::inst().LogPiggyBankTimeout(amount);
}

void PiggyBankPanel::OnStart() {
    // Passing time raises no signal, so the view has to poll for the offer's end as well as for
    // the remaining time.
    CallEvery(0, kCountdownInterval, [this] { UpdateCountdown(); });
    CallEvery(kShakeInterval, kShakeInterval, [this] { ShakePiggyBank(); });
}

void PiggyBankPanel::OnUpdate() {
    Component::OnUpdate();
    if (isInitialized) return;
    // Set before the refresh, which checks this flag through `Updates` and would otherwise do
    // nothing.
    isInitialized = true;
    UpdateInfo();
    OnChange().Subscribe(*this, [this] { UpdateInfo(); });
}

// The signal's callback captures this view, so it must be removed along with it. A view destroyed
// before its first update has not subscribed and has nothing to undo.
void PiggyBankPanel::OnDestroy() {
    if (!isInitialized) return;
    OnChange().Unsubscribe(*this);
    isInitialized = false;
}

void PiggyBankPanel::UpdateInfo() {
    UpdateActivePanel();
    UpdateGemAmount();
    UpdateCountdown();
}

bool PiggyBankPanel::SellsHere() const {
    return MyLocation == ScriptLocation::Popup || MyLocation == ScriptLocation::GemShop;
}

// The in-game view has none of this switched. The buttons and the discount belong to the two
// places that sell, and the description to the pop-up alone.
void PiggyBankPanel::UpdateActivePanel() {
    if (!Updates() || MyLocation == ScriptLocation::InGame) return;
    const bool active = IsPiggyOfferActive();
    SetActive(pnlCountdown, active);
    if (SellsHere()) {
        SetActive(btnPurchaseActive, active);
        SetActive(btnPurchasePassive, !active);
        SetActive(pnlDiscount, active);
        if (active && txtDiscount)
            txtDiscount->text = "%" + std::to_string(calculateDiscountRatio()) + " OFF";
    }
    if (MyLocation != ScriptLocation::Popup || !txtPopupDescription) return;
    // An amount outside the piggy bank's range has no key, and the text then stays as it was.
    if (const auto key = PiggyDescriptionKey(CurrentProfile().PiggyBankAmount))
        txtPopupDescription->text = Localized(*key, Constants::PiggyBankThresholdMin);
}

int PiggyBankPanel::calculateDiscountRatio() const {
    return PiggyDiscountRatio(CurrentProfile().PiggyBankAmount);
}

// The number runs from what the text shows now to the stored amount within a second, so going from
// 450 to 500 counts through the values between. A text that is not a number counts from 0.
void PiggyBankPanel::UpdateGemAmount() {
    if (!Updates()) return;
    const int amount = CurrentProfile().PiggyBankAmount;
    if (txtGemAmount) {
        // The tween captures this copy of the handle rather than the view, since it runs on the
        // text's object and needs nothing else.
        const Handle<Text> text = txtGemAmount;
        tween::Value(
            text->Owner(), static_cast<float>(ParseInt(text->text).value_or(0)), static_cast<float>(amount),
            [text](float shown) { text->text = std::to_string(static_cast<int>(std::lround(shown))); },
            {.time = kCountSeconds, .ease = Ease::Linear});
    }
    SetActive(effGlow, amount >= Constants::PiggyBankThresholdMin);
    // `PlayDiamondEffect` sets the flag itself, so the refresh starts the effect once per view and
    // the repeats come from the shake. If the effect lacks its template or place, the flag stays
    // unset and the next refresh tries again.
    if (amount >= Constants::PiggyBankThresholdMin && !diamondEffectMade_) PlayDiamondEffect();
    SetActive(diamondOnFloor, amount >= Constants::PiggyBankThresholdMax);
}

void PiggyBankPanel::UpdateCountdown() {
    if (!Updates()) return;
    // Comes before the activity test, so that an offer which has just run out is closed first.
    // When no offer is active, the old countdown text stays.
    ManagePiggyBankOffer();
    if (!txtCountdown || !IsPiggyOfferActive()) return;
    txtCountdown->text = UtilityTumbra::ConvertTimeSpanToDayHourMinute(
        CurrentProfile().PiggyBankOfferEndDate - Time::LocalDate());
}

void PiggyBankPanel::btn_ShowPanelClicked() {
    SingletonManager::Instance().CanvasManager()->ShowPiggyBankModal("Icon");
}

// Looks at the amount alone, so a piggy bank filled to the threshold by bonus gems shakes even
// though no offer runs.
void PiggyBankPanel::ShakePiggyBank() {
    if (CurrentProfile().PiggyBankAmount < Constants::PiggyBankThresholdMin || !piggyBankIcon) return;
    tween::ShakeRotation(*piggyBankIcon, kShakeDegrees, {.time = kShakeSeconds, .ease = Ease::InOutCubic});
    PlayDiamondEffect();
}

void PiggyBankPanel::PlayDiamondEffect() {
    if (!diamondEffect || !diamonEffectPos) return;
    diamondEffectMade_ = true;
    Instantiate(diamondEffect, {.parent = diamonEffectPos, .position = diamonEffectPos->Position()});
}

// Throws 20 icons whatever was earned. The length is returned even when a part is missing and no
// gem flies, so the caller's wait is the same either way.
float PiggyBankPanel::AnimatePiggyBank(int /*earnedGems*/) {
    const Handle<Object> diamond = FindObject("imgBigDiamond");
    if (gemIconTemplate && pnlPiggyPanelOverlay && diamond) {
        for (int i = 0; i < kCelebrationGems; ++i)
            ThrowCelebrationGem(diamond->Position());
    }
    return kCelebrationSeconds;
}

// Each gem grows from a tenth of its size, is thrown by a random angle and length, rests, then
// flies to the target and is destroyed there. Growing starts at once, while the throw waits for
// the random delay that spreads the gems out.
void PiggyBankPanel::ThrowCelebrationGem(Vec3 target) {
    Object& gem = Instantiate(gemIconTemplate, {.parent = pnlPiggyPanelOverlay, .active = true});
    gem.SetLocalPosition(kCelebrationStart);
    gem.SetLocalScale(Vec3(kCelebrationStartScale));
    platform::Random& random = DecorRandom();
    const float delay = random.Float(0, kMostGemDelay);
    const float angle = random.Float(kLeastAngle, kMostAngle) * std::numbers::pi_v<float> / 180;
    const auto length = static_cast<float>(random.Int(kLeastThrow, kMostThrow));
    tween::ScaleTo(gem, Vec3(1), {.time = kGrowSeconds, .ease = Ease::OutSine});
    // Angle and length become an offset from the start: 90 degrees and 60 give 0 across and 60 up.
    tween::MoveBy(gem, {std::cos(angle) * length, std::sin(angle) * length, 0},
                  {.time = kThrowSeconds, .delay = delay, .ease = Ease::OutElastic, .space = Space::Local});
    // The throw ends 1 second after the delay and this starts 3 seconds after it, so the gem hangs
    // for about 2 seconds and the two moves do not overlap.
    tween::MoveTo(gem, target,
                  {.time = kGatherSeconds,
                   .delay = delay + kGatherDelay,
                   .ease = Ease::InCirc,
                   .destroyOnComplete = true});
}

}  // namespace tumbra
