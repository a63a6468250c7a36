/*
 * Builds the tracker's events from the profile, the game data and SessionStorage, and sends them
 * through Track to the QxAnalytics facade; a few also go to AppEvents. One tracker lives across
 * scenes and is made on the first call of inst. LogGameStart clears the per-game storage,
 * boosters, revivals and purchases add to it during play, and LogGameEnd reads it for the report.
 * Other state links pairs of calls: a show or click stores its source, and the later click or
 * selection sends it along.
 */
#include "services/events/QxAdjust.h"

#include <array>
#include <cstdlib>

#include "boosters/revival/RevivalObject.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "core/util/DelayExecute.h"
#include "core/wallet/GemSources.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/Template.h"
#include "engine/scene/Describer.h"
#include "platform/AppEvents.h"
#include "services/events/GameLog.h"
#include "services/events/QxAnalytics.h"
#include "services/events/SessionStorage.h"

namespace tumbra {
namespace {

using platform::AppEvents;
using platform::EventParams;
using Property = EventParams::value_type;

constexpr std::string_view kTemplate = "Prefabs/Services/Tracker";
constexpr std::array kSkinList = {"CLASSIC", "CAT"};
constexpr std::chrono::minutes kChanceSpacing(2);

struct LiveTracker {
    Handle<QxAdjust> tracker;
};

// Does nothing while there is no facade. The property lists are built by the caller before this
// runs, so the guard here covers only the sending; an event whose properties can throw also needs
// TryTo around it.
void Track(const std::string& name, const EventParams& props = {}, const EventParams& ints = {}) {
    if (const Handle<QxAnalytics> facade = QxAnalytics::Qx()) {
        Guarded("QxAdjust", [&] { facade->track(name, props, ints); });
    }
}

/// For an event whose properties can fail to be built.
void TryTo(const std::function<void()>& report) {
    Guarded("QxAdjust", report);
}

template <NamedEnum E>
std::string Word(E value) {
    return std::string(NameOf(value));
}

std::string SkinName(int index) {
    // The checked access throws for an index outside the list. A negative index becomes a huge
    // unsigned number and throws too, so callers build this property inside TryTo.
    return kSkinList.at(static_cast<std::size_t>(index));
}

Property Skin() {
    return {"skin", SkinName(CurrentProfile().selectedSkinIndex)};
}

Property Theme() {
    return {"theme", QxAdjust::themeName(CurrentProfile().CurrentActiveTheme)};
}

Property GameLevel() {
    return {"ig_level", GameData::SingleInstance().CurrentLevel};
}

Property Score() {
    return {"score", GameData::SingleInstance().CurrentScore};
}

Property PiggyCount() {
    return {"piggy_count", CurrentProfile().PiggyBankAmount};
}

Property BestScore() {
    return {"best_score", CurrentProfile().UserHighScore};
}

Property BestWinterScore() {
    return {"best_score_winter", CurrentProfile().UserHighScore_Winter};
}

// LogPiggyBankAdd and SetScene both decide with this, so they agree on when the bank counts as
// charged.
bool IsCharged(int piggyAmount) {
    return piggyAmount >= Constants::PiggyBankThresholdMin;
}

// An IAP price of 50 gives "50gems"; a type that is neither IAP nor Free is written as "video".
std::string PriceName(RevivalPriceType type, int gems) {
    if (type == RevivalPriceType::IAP) return std::to_string(gems) + "gems";
    return type == RevivalPriceType::Free ? "free" : "video";
}

void TrackGems(std::string action, int count) {
    // The count goes out without its sign, so -30 and 30 both send 30. Whether gems came or went
    // can be told only from the action.
    Track("gems", {{"action", std::move(action)}, {"count", std::abs(count)}});
}

// A template because the two kinds of advert have separate enums; both need a None placement.
// Network, placement and result are left out when unknown instead of being sent empty.
template <class Placement, class Action>
void TrackAdvert(const std::string& name, Placement placement, Action action, const std::string& network,
                 const std::string& reason) {
    EventParams props{{"action", Word(action)}};
    if (!network.empty()) props.emplace_back("network", network);
    if (placement != Placement::None) props.emplace_back("placement", Word(placement));
    if (!reason.empty()) props.emplace_back("result", reason);
    Track(name, props);
}

}  // namespace

TUMBRA_COMPONENT(QxAdjust);

QxAdjust& QxAdjust::inst() {
    // A reference, not a copy: OnCreate stores the new tracker in this same handle, so it is
    // filled by the time it is dereferenced below.
    const Handle<QxAdjust>& live = Single<LiveTracker>().tracker;
    if (!live) Instantiate(Template::Load(kTemplate));
    return *live;
}

std::string QxAdjust::themeName(std::string_view theme) {
    // An empty theme stands for the classic one, and the rest are sent in upper case, so "winter"
    // becomes "WINTER".
    return theme.empty() ? "CLASSIC" : ToUpper(theme);
}

// The beginning and end of use.

void QxAdjust::OnCreate() {
    Handle<QxAdjust>& live = Single<LiveTracker>().tracker;
    // A second tracker leaves before it registers, so the first keeps its place and its counts.
    if (live) return Owner().Destroy();
    Owner().KeepAcrossScenes();
    live = this;
    // Not left to the start: the call that made the tracker may already begin or end a game.
    timePlayed_ = SessionStorage::timePlayed();
}

void QxAdjust::OnStart() {
    DelayExecute::ExecuteAfter(
        [self = Handle(*this)] {
            // The tracker may be gone by the time the delayed call runs, hence the handle and this
            // check.
            if (self) self->BeginUse();
        },
        0);
}

void QxAdjust::OnUpdate() {
    const int second = static_cast<int>(Time::RealNow());
    // Counts each whole second once, however many frames fall into it: after second 11, frames at
    // 12.1, 12.6 and 13.0 add 2. A single long frame from 12 to 15 adds only 1. Time in which the
    // game cannot run is not counted.
    if (second == lastCheckpoint_ || !GameData::SingleInstance().GameCanRun) return;
    ++timePlayed_;
    lastCheckpoint_ = second;
}

// A pause closes one stretch of use and the return opens the next, so app_end measures the time
// since the last return, not since launch.
void QxAdjust::OnPause(bool paused) {
    paused ? EndUse() : BeginUse();
}

void QxAdjust::BeginUse() {
    appStartTime_ = Time::RealNow();
    Track("app_start");
}

void QxAdjust::EndUse() {
    Track("app_end", {{"duration", static_cast<int>(Time::RealNow() - appStartTime_)}},
          {{"bricks", brickCount_}});
    // Starts the next stretch of use from zero, so bricks already sent are not sent again.
    brickCount_ = 0;
    // Saved on each pause because the app may not come back from it; OnCreate then reads the value
    // in the next launch.
    SessionStorage::setTimePlayed(timePlayed_);
}

// A game.

void QxAdjust::SetPlayButtonLocation(PlayButtonLocation source) {
    // Held until the next LogGameStart uses it; a second call before that replaces the first.
    playLoc_ = Word(source);
}

void QxAdjust::LogGameStart(bool isChallenge) {
    timePlayed_ = 0;
    SessionStorage::clearAll();
    // Has to follow clearAll, so that the clearing cannot remove it. LogGameEnd reads the source
    // from this storage, since playLoc_ is emptied at the end of this method.
    SessionStorage::setPlayFrom(playLoc_);
    TryTo([&] {
        Track("game_start", {{"is_challenge", isChallenge}, {"source", playLoc_}, Skin(), Theme()});
    });
    // Without this, a later game started with no button location set would repeat the old source.
    playLoc_.clear();
}

void QxAdjust::LogGameEnd(GameEndReason reason, int currentScore) {
    TryTo([&] {
        // The report of the finished game forms the middle of the list: the end type, duration,
        // score and source are put before it, skin and theme after it. It must be read before the
        // next LogGameStart clears the storage.
        EventParams props = SessionStorage::GameReport();
        props.insert(props.begin(), {{"end_type", Word(reason)},
                                     {"duration", timePlayed_},
                                     {"score", currentScore},
                                     {"source", SessionStorage::playFrom()}});
        props.insert(props.end(), {Skin(), Theme()});
        Track("game_end", props, {{"revival_times", SessionStorage::revivalTimes()}, GameLevel()});
    });
}

void QxAdjust::LogAchievedLevelEvent(LevelType type, int level) {
    TryTo([&] { Track("levelup", {{"type", Word(type)}, Skin(), Theme()}, {{"level", level}}); });
    // Stands outside TryTo, so it does not depend on the skin and theme needed for the event
    // above. The type's name and the level are joined without a separator.
    Service<AppEvents>().LogAppEvent(AppEvents::kAchievedLevel,
                                     {{AppEvents::kLevel, Word(type) + std::to_string(level)}});
}

void QxAdjust::LogCompletedTutorialEvent(TutorialType type, int success) {
    Service<AppEvents>().LogAppEvent(AppEvents::kCompletedTutorial,
                                     {{AppEvents::kContentId, Word(type)}, {AppEvents::kSuccess, success}});
}

void QxAdjust::UseBooster(BoosterName booster) {
    SessionStorage::CountUse(booster);
    Track("usebooster", {{"type", Word(booster)}}, {GameLevel()});
}

// Sends no event of its own; the amount is only added to the per-game storage.
void QxAdjust::GetBooster(BoosterName booster, int amount) {
    SessionStorage::CountBought(booster, amount);
}

void QxAdjust::LogRevival(bool revived, const RevivalObject& price) {
    // Taken before the revival is counted, so that an accepted one is not counted twice. After two
    // counted revivals both an accepted and a declined offer report 3, but only the accepted one
    // raises the stored number.
    const int times = SessionStorage::revivalTimes() + 1;
    if (revived) SessionStorage::CountRevival();
    Track("revival",
          {{"revival", revived ? "yes" : "no"},
           {"price", PriceName(price.RevivalOfferPriceType, price.RevivalIAPPrice)},
           {"plan_price", PriceName(price.AssumedPriceType, price.AssumedIAPPrice)},
           Score()},
          {{"times", times},
           BestScore(),
           BestWinterScore(),
           {"gem_times", CurrentProfile().cancelledGemRevivalCount},
           GameLevel()});
}

void QxAdjust::LogDangerShow(const std::string& type) {
    Track("item_recommend", {{"type", type}, {"step", "SHOW"}, Theme()});
}

void QxAdjust::LogDangerClick(const std::string& type) {
    Track("item_recommend", {{"type", type}, {"step", "CLICK"}, Theme()});
}

void QxAdjust::RemoveBrick(int brickId) {
    // Adds the brick's width rather than one per brick, so the "bricks" of app_end is a sum of
    // widths.
    brickCount_ += BrickWidth(brickId);
}

// The player and their gems.

void QxAdjust::UpdateUserData() {
    TryTo([] {
        const UserPref& profile = CurrentProfile();
        const GameBoosters& boosters = GameData::SingleInstance().CurrentGameBoosters;
        EventParams props{{"gems", profile.Gems}, {"high_score", profile.UserHighScore}};
        // A first launch saves the profile before there are boosters.
        if (!boosters.BoosterList.empty()) {
            props.emplace_back("charger_count", boosters.Get(BoosterName::BlowingBrick).Count);
            props.emplace_back("collector_count", boosters.Get(BoosterName::CleanColor).Count);
            props.emplace_back("smasher_count", boosters.Get(BoosterName::CleanBoard).Count);
        }
        props.emplace_back("iap_currency", SessionStorage::iapCurrency());
        props.emplace_back("total_cost", SessionStorage::iapTotal());
        // Sets properties of the player instead of sending an event, so it cannot go through Track
        // and has to check for the facade itself.
        if (const Handle<QxAnalytics> facade = QxAnalytics::Qx()) {
            facade->user_set(props, {PiggyCount(),
                                     {"rank", profile.ShamanRank},
                                     {"high_score_winter", profile.UserHighScore_Winter}});
        }
    });
}

void QxAdjust::LogGemsAdd(GemEarnedSources action, int count) {
    TrackGems(Word(action), count);
}

void QxAdjust::LogGemsSub(GemSinkSources action, int count) {
    TrackGems(Word(action), count);
}

void QxAdjust::LogGemsSub(GemSinkSources action, int booster, int count) {
    // The booster number has a meaning only for the Booster action, where its name replaces that
    // of the action; otherwise it is ignored.
    TrackGems(action == GemSinkSources::Booster ? Word(static_cast<BoosterType>(booster)) : Word(action),
              count);
}

// The shop.

void QxAdjust::LogIAP(const std::string& product, const std::string& currency, double cost) {
    Track("iap", {{"iap_product_id", product}, {"iap_currency", currency}, {"iap_price", cost}});
    const auto amount = static_cast<float>(cost);
    // Must come before UpdateUserData, which reads the lifetime total and currency back; in the
    // other order the player's total_cost would lack this purchase.
    SessionStorage::CountLifetimePurchase(currency, amount);
    UpdateUserData();
    SessionStorage::CountGamePurchase(product, currency, amount);
    Service<AppEvents>().LogPurchase(amount, currency,
                                     {{AppEvents::kContentId, product}, {AppEvents::kCurrency, currency}});
}

void QxAdjust::LogGemShopShow(const std::string& source) {
    // Kept for LogGemShopClick, which is not told where the shop was opened from.
    gemShopSource_ = source;
    Track("shop", {{"source", source}, Theme(), {"step", "SHOW"}}, {PiggyCount()});
}

void QxAdjust::LogGemShopClick(const std::string& productId) {
    Track("shop", {{"source", gemShopSource_}, Theme(), {"step", "CLICK"}, {"iap_product_id", productId}},
          {PiggyCount()});
}

void QxAdjust::LogOnSaleShow(const std::string& source) {
    onSaleSource_ = source;
    // The offer is read from the profile at the time of each call, while the click takes its
    // source from the value stored above.
    Track("on_sale", {{"source", source}, {"step", "POPUP"}, {"offer", CurrentProfile().ActiveOfferPack}});
}

void QxAdjust::LogOnSaleClick() {
    Track("on_sale",
          {{"source", onSaleSource_}, {"step", "CLICK"}, {"offer", CurrentProfile().ActiveOfferPack}});
}

// Adverts.

void QxAdjust::LogVideoAds(VideoAdsPlacement placement, VideoAdsAction action, const std::string& network,
                           const std::string& reason) {
    if (action == VideoAdsAction::REQUEST) return;
    // GameLog throws when an event name has no attribution token. Its own TryTo keeps that apart
    // from the video_ads event below.
    if (action == VideoAdsAction::REWARDED) TryTo([] { GameLog::SingleInstance().LogRewardedAdShown(); });
    TrackAdvert("video_ads", placement, action, network, reason);
}

void QxAdjust::LogInterstitialAds(InterstitialAdsPlacement placement, InterstitialAdsAction action,
                                  const std::string& network, const std::string& reason) {
    if (action == InterstitialAdsAction::REQUEST) return;
    // Interstitials are passed on to GameLog when they close, and as with videos a mere request is
    // not reported at all.
    if (action == InterstitialAdsAction::CLOSE)
        TryTo([] { GameLog::SingleInstance().LogInterstitialAdShown(); });
    TrackAdvert("interstitial", placement, action, network, reason);
}

void QxAdjust::PressButton(ButtonName button, ButtonResult result) {
    Track("video_ads_click", {{"button_name", Word(button)}, {"button_status", Word(result)}});
}

void QxAdjust::LogAdNetworkData(const std::string& /*adUnit*/, const EventParams& values) {
    EventParams texts;
    EventParams others;
    // Sorts the values by type: texts go into the first list of Track and the rest into the
    // second. Within each list the order is kept.
    for (const Property& value : values) {
        (std::holds_alternative<std::string>(value.second) ? texts : others).push_back(value);
    }
    Track("ad_mediation", texts, others);
}

// Presents and the piggy bank.

void QxAdjust::LogVideoBlock(VideoBlockAction action) {
    Track("video_block", {{"step", Word(action)}});
}

void QxAdjust::LogVideoBlockChance(int cond1, int cond2, int cond3, int cond4) {
    // Lets one event through per two minutes. After one at minute 0, a call at minute 1 is dropped
    // and one at exactly minute 2 goes out. Dropped calls do not move lastLogTime_, so frequent
    // calls cannot hold the event back for good.
    if (Time::LocalDate() - kChanceSpacing < lastLogTime_) return;
    lastLogTime_ = Time::LocalDate();
    Track("video_block", {{"step", "CHANCE"}, Score()},
          {{"cond1", cond1},
           {"cond2", cond2},
           {"cond3", cond3},
           {"cond4", cond4},
           BestScore(),
           BestWinterScore(),
           {"gems_got", CurrentProfile().amountLastRewardDay_PiggyBank}});
}

void QxAdjust::LogPiggyBankAdd(int count, PiggyBankSource source) {
    Track("piggy_bank", {{"action", "STORE"}, {"count", count}, {"source", Word(source)}});
    // The profile must already contain the added amount, because the old level is worked out by
    // subtracting the count.
    const int amount = CurrentProfile().PiggyBankAmount;
    // True only for the addition that crosses the threshold. If that were 100, going from 90 to
    // 120 would report the charged bank, and going on from 120 to 150 would not.
    if (IsCharged(amount) && !IsCharged(amount - count)) LogPiggyBankCharged();
}

void QxAdjust::LogPiggyBankCharged() {
    Track("piggy_bank", {{"action", "SHOW"}, {"placement", Word(currentScene_)}}, {PiggyCount()});
}

// Meant to be called twice for a completed purchase: with finished false for the click, then with
// true once it is bought.
void QxAdjust::LogPiggyBankBuy(int count, PiggyBankUI ui, bool finished) {
    Track("piggy_bank", {{"action", finished ? "PURCHASE" : "PURCHASE_CLICK"},
                         {"count", count},
                         {"source", Word(ui)},
                         {"placement", Word(currentScene_)}});
}

void QxAdjust::LogPiggyBankTimeout(int count) {
    Track("piggy_bank", {{"action", "TIMEOUT"}, {"count", count}, {"placement", Word(currentScene_)}});
}

void QxAdjust::LogPiggyBankClick(bool opened) {
    Track("piggy_bank", {{"action", opened ? "OPEN" : "CLOSE"}, {"placement", Word(currentScene_)}},
          {PiggyCount()});
}

// Screens.

void QxAdjust::SetScene(SceneName scene) {
    // Set before the rest, since LogPiggyBankCharged sends currentScene_ as its placement and
    // would otherwise name the screen just left.
    currentScene_ = scene;
    Track("page_show", {{"page_name", Word(scene)}, Theme()});
    // Unlike LogPiggyBankAdd, this does not look for a crossing: a charged bank is reported again
    // on each change of screen until it is emptied.
    if (IsCharged(CurrentProfile().PiggyBankAmount)) LogPiggyBankCharged();
}

void QxAdjust::LogSkinButtonClicked(SkinSelectionButton source) {
    // Remembered for LogSkinSelected, which learns only the index and not the button that led
    // there.
    skinSelectionSource_ = source;
    Track("skin", {{"source", Word(source)}, {"step", "CLICK"}});
}

void QxAdjust::LogSkinSelected(int skinIndex) {
    // Needed because SkinName throws for an unknown index. LogMaskSelected sends its index as
    // plain text and has no such lookup.
    TryTo([&] {
        Track("skin",
              {{"source", Word(skinSelectionSource_)}, {"step", "SELECT"}, {"type", SkinName(skinIndex)}});
    });
}

void QxAdjust::LogMaskButtonClicked(MaskSelectionButton source) {
    maskSelectionSource_ = source;
    Track("mask", {{"source", Word(source)}, {"step", "CLICK"}});
}

void QxAdjust::LogMaskSelected(bool buy, int maskIndex) {
    Track("mask", {{"source", Word(maskSelectionSource_)},
                   {"step", buy ? "BUY" : "SELECT"},
                   {"type", std::to_string(maskIndex)}});
}

void QxAdjust::LogThemeSelected(ThemeSelectionButton source, const std::string& theme) {
    Track("theme", {{"source", Word(source)}, {"step", "SELECT"}, {"type", themeName(theme)}});
}

void QxAdjust::LogSetting(const std::string& source) {
    Track("setting", {{"source", source}, {"step", "SHOW"}, Theme()});
}

void QxAdjust::LogButtonClick(ButtonClick button, const std::string& source) {
    Track("click", {{"source", source}, {"button", Word(button)}, Theme()});
}

// Diagnostics.

void QxAdjust::ReportDebug(const std::string& type, const std::string& from) {
    // The standard library of C++20 cannot spell out the call stack.
    Track("debug", {{"type", type}, {"from", from}, {"stacktrace", "UNAVAILABLE"}});
}

void QxAdjust::LogApiCall(ApiType type, bool isSuccess, const std::string& error, float duration) {
    // The call type goes out as its number, not its name, so reordering the values of ApiType
    // would change what is sent.
    Track("api", {{"type", static_cast<int>(type)},
                  {"result", isSuccess ? "SUCCESS" : "FAIL"},
                  {"error", error},
                  {"duration", duration}});
}

}  // namespace tumbra
