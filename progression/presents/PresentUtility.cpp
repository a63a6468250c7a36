/*
 * Applies the present rules to the live game and stores the outcome. A new present is checked,
 * rolled, cut to the daily cap and made pending in `GameData`; it is later closed as collected or
 * handed over to the piggy bank. The tally and the dates live in the profile, while the pending
 * present and the time of the last resolved one live in the game data, so the two are saved
 * separately. A hand-over is spread over several seconds: icons fly first, and a delayed deposit
 * then adds the gems and closes the present.
 */
#include "progression/presents/PresentUtility.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/SingletonManager.h"
#include "core/files/IOManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "core/state/UserPref.h"
#include "core/util/DelayExecute.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "platform/Analytics.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "progression/presents/PresentBlockPanel.h"
#include "progression/presents/PresentRules.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

constexpr int kFallbackValueFrom = 1;
constexpr int kFallbackValueBelow = 10;

// The hand-over's gem icons rise out of the side panel, hover and then dive into their target.
constexpr Vec3 kHandOverStart{5.09f, 11.6f, -2};
constexpr float kSmallIcon = 0.4f;
constexpr float kHoverIcon = 0.8f;
constexpr Vec2 kSpreadX{-1, 0.5f};
constexpr Vec2 kSpreadY{-0.5f, 1};
constexpr float kShakeDegrees = 30;
constexpr float kLongestStagger = 0.5f;
// Equals the length of an icon's flight in `FlyGemIcon`, so that the gems are added as the icons
// land; change both together.
constexpr float kDepositSeconds = 4;
constexpr float kFullPiggyDepositSeconds = 5;
constexpr float kAlarmCheckSeconds = 4;

GameData& Data() {
    return GameData::SingleInstance();
}

// The icon rises and grows in the first second, shakes from second 1 to 4, and shrinks from second
// 2 while it dives. It destroys itself on arrival.
void FlyGemIcon(const Template& look, Vec3 target) {
    platform::Random& random = DecorRandom();
    Object& icon = Instantiate(look, {.position = kHandOverStart});
    icon.SetLocalScale(Vec3(kSmallIcon));
    const Vec3 hover =
        kHandOverStart + Vec3(random.Float(kSpreadX.x, kSpreadX.y), random.Float(kSpreadY.x, kSpreadY.y), 0);
    tween::MoveTo(icon, hover, {.time = 1, .ease = Ease::OutExpo});
    tween::ScaleTo(icon, Vec3(kHoverIcon), {.time = 1, .ease = Ease::OutExpo});
    tween::ShakeRotation(icon, kShakeDegrees, {.time = 3, .delay = 1});
    tween::ScaleTo(icon, Vec3(kSmallIcon), {.time = 2, .delay = 2, .ease = Ease::InCubic});
    // The stagger delays the dive and shortens it by the same amount, so all icons land at second
    // 4: with 0.3 the dive starts at 2.3 and lasts 1.7.
    const float stagger = random.Float(0, kLongestStagger);
    tween::MoveTo(
        icon, Vec3(Vec2(target), kHandOverStart.z),
        {.time = 2 - stagger, .delay = 2 + stagger, .ease = Ease::InSine, .destroyOnComplete = true});
}

void FlyGemIcons(int gems, Vec3 target) {
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    // Without the canvas or its panel container no icons fly. The deposit is scheduled apart from
    // them, so the gems still arrive.
    if (!canvas || !canvas->pnlPresentBlockContainer) return;
    const Template& look = canvas->pnlPresentBlockContainer->Get<PresentBlockPanel>().templatePiggyGemIcon;
    for (int i = 0; i < presents::HandOverIconCount(gems); ++i) {
        FlyGemIcon(look, target);
    }
}

/// The piggy bank is full: the icons fly into the monster's teeth instead, and it bares them. The present is
/// gone, though it still holds back further presents in this game.
void HandOverToFullPiggy(const PresentObject& present) {
    // `currentPresentObject` is left set on purpose of the pending check: `IsDue` refuses a new
    // present while it holds one. The flag marks it as lost in the saved game, and the next
    // present made clears the flag.
    Data().currentPresentLost = true;
    IOManager::SingleInstance().SaveGameProgress();
    const Handle<Main> main = SingletonManager::Instance().Main();
    if (main && main->imgGameOverDangerTeethTop)
        FlyGemIcons(present.GemAmount, main->imgGameOverDangerTeethTop->Position());
    GUIManager::SingleInstance().EnableBoardAlarm(true);
    // The alarm is switched on at once and looked at again after four seconds, when the icons have
    // landed.
    DelayExecute::ShowAfter([] { GUIManager::SingleInstance().ManageBoardAlarm(); }, kAlarmCheckSeconds);
}

Vec3 PiggyIconPlace() {
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    return canvas && canvas->PiggyBankInGame ? canvas->PiggyBankInGame->Position() : kHandOverStart;
}

void CelebrateFullPiggy() {
    SoundTrigger::Instance().PlayBlockNoMove();
    if (const Handle<Main> main = SingletonManager::Instance().Main())
        Instantiate(main->Effect_HitDiamond, {.position = PiggyIconPlace()});
}

}  // namespace

PresentUtility& PresentUtility::Instance() {
    return Single<PresentUtility>();
}

// Cheap checks come first: `IsDue` needs neither tally, score nor connection, so the profile is
// not touched while a present is pending or the interval still runs. An exception is logged here
// and does not reach the caller.
std::optional<PresentObject> PresentUtility::IsEligibleToCreatePresentBlock_v3() {
    std::optional<PresentObject> present;
    try {
        presents::Eligibility facts{.minutesSinceLastPresent = TotalMinutes(
                                        Time::LocalDate() - Data().lastRewardAdWatchedTime_PiggyBank),
                                    .presentPending = Data().currentPresentObject.has_value()};
        if (!presents::IsDue(facts, intervalBetweenPresentBlocks_Minutes)) return std::nullopt;
        // Has to run before the tally is read, or the gems of an earlier day would count against
        // today's limit.
        ManageLastDayReward();
        facts.tally = CurrentProfile().amountLastRewardDay_PiggyBank;
        facts.score = currentUserScore();
        facts.online = App::IsOnline();
        if (!presents::MayMakePresent(facts, intervalBetweenPresentBlocks_Minutes, dailyRewardedAdGemsLimit,
                                      minScoreLimit))
            return std::nullopt;
        present = GetPresentObject();
        // The cut comes before the present is made pending, so the stored present and the returned
        // one hold the same reward.
        adjustPresentObject(*present);
        Data().currentPresentObject = present;
        Data().currentPresentLost = false;
        QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::SHOW_BLOCK);
    } catch (const std::exception& error) {
        Log::Error("A present could not be made: {}", error.what());
    }
    return present;
}

void PresentUtility::ManageLastDayReward() {
    UserPref& profile = CurrentProfile();
    const DateTime now = Time::LocalDate();
    if (!presents::IsNewTallyDay(profile.lastRewardDay_PiggyBank, now)) return;
    profile.lastRewardDay_PiggyBank = DateOf(now);
    profile.amountLastRewardDay_PiggyBank = 0;
    SaveProfile();
}

PresentObject PresentUtility::GetPresentObject() {
    const int index = determineRandomSpecialRewardIndex(BoardRandom().Int(0, presents::kRollRange));
    const GameBoosters& boosters = Data().CurrentGameBoosters;
    return presents::PresentOfIndex(index, boosters.Get(BoosterName::CleanColor).Unlocked,
                                    boosters.Get(BoosterName::CleanBoard).Unlocked);
}

int PresentUtility::determineRandomSpecialRewardIndex(int number) {
    return presents::RewardIndexOf(number);
}

int PresentUtility::getPresentObjectGemValue(const PresentObject& present) const {
    try {
        return presents::GemValueOf(present);
    } catch (const std::exception& error) {
        Service<platform::Metrics>().ErrorEvent(
            platform::Metrics::Severity::Debug,
            std::string("getPresentObjectGemValue exception possibly null. Detail : ") + error.what());
        return DecorRandom().Int(kFallbackValueFrom, kFallbackValueBelow);
    }
}

// With a tally of 30 and a `CleanBoard` booster worth 40, the sum of 70 passes the limit of 50.
// The bound is then 20, and the present becomes 1 to 19 gems. `MayMakePresent` has let through a
// tally of at most 45, which keeps the bound at 5 or more.
PresentObject& PresentUtility::adjustPresentObject(PresentObject& present) {
    const int tally = CurrentProfile().amountLastRewardDay_PiggyBank;
    const std::optional<int> below =
        presents::CapBound(getPresentObjectGemValue(present), tally, dailyRewardedAdGemsLimit);
    if (!below) return present;
    present.PresentObjectType = PresentObjectType::Gem;
    present.GemAmount = BoardRandom().Int(1, *below);
    return present;
}

// The type stays as it is, so a booster remains a booster with its gem value beside it. Converting
// again gives the same amount.
PresentObject& PresentUtility::ConvertPresentToGems(PresentObject& present) {
    present.GemAmount = getPresentObjectGemValue(present);
    Data().currentPresentObject = present;
    return present;
}

void PresentUtility::SaveRecordsForPiggyBank(const std::optional<PresentObject>& presentGiven,
                                             bool willAddToTotalAmount) {
    UserPref& profile = CurrentProfile();
    if (willAddToTotalAmount && presentGiven)
        profile.amountLastRewardDay_PiggyBank += getPresentObjectGemValue(*presentGiven);
    profile.lastRewardDay_PiggyBank = DateOf(Time::LocalDate());
    // The wait for the next present runs from here, whether the present was collected or not.
    Data().lastRewardAdWatchedTime_PiggyBank = Time::LocalDate();
    SaveProfile();
}

// Saying yes also uses up the day: asked again on the same date, it answers false. Call it once
// for each present that needs a place.
bool PresentUtility::DecideForPresentBlockPopup() {
    UserPref& profile = CurrentProfile();
    const DateTime now = Time::LocalDate();
    if (!presents::ChoosesPopup(profile.LastDisplayDay_PresentPopup,
                                profile.WatchRewardedAdLastTimeForPresent, now))
        return false;
    profile.LastDisplayDay_PresentPopup = now;
    SaveProfile();
    return true;
}

void PresentUtility::TrackVideoWatchForPresent() {
    CurrentProfile().WatchRewardedAdLastTimeForPresent = Time::LocalDate();
    SaveProfile();
}

// Works on its own copy, though the conversion also writes the gem value into the pending present.
// A bank already at its maximum leaves early, without a deposit and without closing the present.
void PresentUtility::AddPresentToPiggyBank(PresentObject presentObject) {
    ConvertPresentToGems(presentObject);
    const int amount = CurrentProfile().PiggyBankAmount;
    if (amount >= Constants::PiggyBankThresholdMax) return HandOverToFullPiggy(presentObject);

    FlyGemIcons(presentObject.GemAmount, PiggyIconPlace());
    // A present that fills the bank gets its effect at second 4 and its deposit at second 5;
    // otherwise the deposit comes at second 4.
    const bool fills = amount + presentObject.GemAmount >= Constants::PiggyBankThresholdMax;
    if (fills) DelayExecute::ShowAfter(CelebrateFullPiggy, kDepositSeconds);
    // The present is captured by value because the parameter is gone long before the delay ends.
    DelayExecute::ExecuteAfter([presentObject] { Instance().Deposit(presentObject); },
                               fills ? kFullPiggyDepositSeconds : kDepositSeconds);
}

void PresentUtility::Deposit(const PresentObject& present) {
    PiggyBankPanel::DepositPresent(present.GemAmount);
    if (PiggyBankPanel::OnChange().HasListeners()) PiggyBankPanel::OnChange().Emit();
    // Passing false keeps banked gems out of the daily tally, yet the interval to the next present
    // starts anew.
    ClosePresent(present, false);
    // The deposit may also run while the scene is being left, and then it makes no sound.
    if (!Scene::IsUnloading()) SoundTrigger::Instance().PlayGemsEarned();
}

// The records are written before the pending present is reset, which matters if `present` refers
// to that very object. They are saved even when nothing is pending.
void PresentUtility::ClosePresent(const PresentObject& present, bool collected) {
    SaveRecordsForPiggyBank(present, collected);
    std::optional<PresentObject>& pending = Data().currentPresentObject;
    // A game that has been left holds none, and must not be saved.
    if (!pending) return;
    pending.reset();
    Log::Info("currentPresentObject is now null");
    IOManager::SingleInstance().SaveGameProgress();
}

// Relies on there being at most one present: any brick of type `Present` still in the list must be
// the pending one. An empty list counts as won.
bool PresentUtility::IsPendingPresentWon() const {
    return Data().currentPresentObject &&
           std::ranges::none_of(Data().CurrentLevelBrickFeatureList, [](const auto& entry) {
               return entry.second.BrickType == BrickTypeEnum::Present;
           });
}

int PresentUtility::currentUserScore() const {
    return Data().CurrentScore;
}

}  // namespace tumbra
