/*
 * Turns game moments into named events and hands them to several receivers: Send goes to the
 * analytics service, Attribute goes to the attribution service under a configured token, and
 * QxAdjust gets its own call for many of them. Several methods also raise counters in the profile
 * and save it. The shop methods share state through GameData: opening the gem shop or a pack
 * stores its source there, and LogGemBuy reads it back, so the opening has to be logged before the
 * purchase.
 */
#include "services/events/GameLog.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "boosters/revival/RevivalObject.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "hud/GUIEventListener.h"
#include "platform/Analytics.h"
#include "platform/AppEvents.h"
#include "platform/Attribution.h"
#include "platform/Configuration.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

using platform::EventParams;
using std::to_string;

constexpr int kTutorialVersion = 3;
// The same number as the position of "CAT" in the kSkinList of QxAdjust.cpp; the two have to
// change together.
constexpr int kCatSkin = 1;
// Must stay in descending order, because LogGamePlayEnd takes the first band that the score
// reaches.
constexpr int kScoreBands[] = {50000, 10000, 5000, 2000};
constexpr int kFirstAttributedRank = 2;
constexpr int kLastAttributedRank = 10;

GameData& Data() {
    return GameData::SingleInstance();
}

void Send(std::string_view name, const EventParams& params = {}) {
    Service<platform::Analytics>().CustomEvent(name, params);
}

// The name needs an entry in the configuration, so "af_iap" is looked up as "attribution.af_iap".
// Without one GetAdjustToken throws, and the caller's remaining reports are not reached.
void Attribute(std::string_view name, const std::optional<platform::Attribution::Revenue>& revenue = {}) {
    Service<platform::Attribution>().TrackEvent(GameLog::GetAdjustToken(name), revenue);
}

int GamesPlayed() {
    return CurrentProfile().Count_TotalGameEnd;
}

void SendGameEnd(std::string_view name, int score) {
    Send(name, {{"levelno", to_string(Data().CurrentLevel)}, {"score", score}});
}

// The shared properties are appended after the caller's own, on a copy of the list, so LogGemBuy's
// GemAmount comes first.
void SendShopEvent(std::string_view name, const std::string& source, EventParams params = {}) {
    params.insert(params.end(), {{"source", source},
                                 {"gemSpentLifeTime", CurrentProfile().GemSpent},
                                 {"playedGames", to_string(GamesPlayed())}});
    Send(name, params);
}

/// Nothing when the receipt cannot be read.
std::optional<platform::Metrics::Business> BusinessOf(const PurchasedProduct& product) {
    // Covers text that is no JSON, fields of the wrong type and a missing "Payload", since parsing
    // the empty default text throws as well. Missing "json" or "signature" fields do not throw and
    // become empty texts.
    try {
        const auto receipt = nlohmann::json::parse(product.receipt);
        // The payload is JSON held as text inside the outer JSON, so it needs a parse of its own.
        const auto payload = nlohmann::json::parse(receipt.value("Payload", ""));
        // Rounded to finer than a cent first: as a double, 100 times 0.29 is just below 29.
        const auto cents = static_cast<int>(std::llround(product.localizedPrice * 10000) / 100);
        return platform::Metrics::Business{.currency = product.isoCurrencyCode,
                                           .cents = cents,
                                           .itemType = product.id,
                                           .itemId = product.id,
                                           .purchaseData = payload.value("json", ""),
                                           .signature = payload.value("signature", "")};
    } catch (const nlohmann::json::exception&) {
        Log::Warning("The receipt of {} cannot be read", product.id);
        return std::nullopt;
    }
}

}  // namespace

GameLog& GameLog::SingleInstance() {
    return Single<GameLog>();
}

const std::string& GameLog::GetAdjustToken(std::string_view eventName) {
    return Service<platform::Configuration>().Get(fmt::format("attribution.{}", eventName));
}

void GameLog::LogHomeScreenLoad() {
    UserPref& profile = CurrentProfile();
    const DateTime now = Time::LocalDate();
    // The old LastTimeGameOpened has to be read before it is overwritten below, or the gap would
    // come out as zero days. On the first load there is no gap to measure, and FirstGameOpen is
    // set instead.
    if (profile.Count_HomeScreenLoad == 0) {
        profile.FirstGameOpen = now;
    } else if (profile.LastTimeGameOpened != DateTime{}) {
        Data().LastTimePlayedInDays = TotalDays(now - profile.LastTimeGameOpened);
    }
    profile.LastTimeGameOpened = now;
    ++profile.Count_HomeScreenLoad;
    SaveProfile();
    Send("HomeScreenLoad", {{"allTimeCount", profile.Count_HomeScreenLoad}});
}

void GameLog::LogGamePlayStart(bool isChallenge) {
    ++CurrentProfile().Count_TotalGameStart;
    ++Data().GameNoOfSession;
    SaveProfile();
    QxAdjust::inst().LogGameStart(isChallenge);
    Send("GameStart", {{"isChallenge", false}});
}

void GameLog::LogGamePlayEnd(bool /*isChallenge*/, int currentScore) {
    UserPref& profile = CurrentProfile();
    // The number of games before this one, so the counter may only be raised after the average is
    // taken. With an average of 100 over 3 games, a score of 300 gives (300 + 100 * 3) / 4 = 150.
    // The lower limit of 0 keeps the divisor at 1 or more, and the double keeps the product from
    // overflowing an int.
    const double games = std::max(profile.Count_TotalGameEnd, 0);
    profile.Avg_Score = static_cast<int>((currentScore + profile.Avg_Score * games) / (games + 1));
    ++profile.Count_TotalGameEnd;
    SaveProfile();
    SendToHud("SubmitSinglePlayerScore", currentScore);

    Attribute("af_GameEnd");
    // Only the highest band reached is reported: 7000 passes over 50000 and 10000 and sends
    // af_Score5000. A score below 2000 finds no band and sends none.
    const int* band = std::ranges::find_if(kScoreBands, [&](int least) { return currentScore >= least; });
    if (band != std::end(kScoreBands)) Attribute("af_Score" + to_string(*band));
    QxAdjust::inst().LogGameEnd(QxAdjust::GameEndReason::GAMEOVER, currentScore);
    SendGameEnd("GameEnd", currentScore);
}

// Timed games count towards the lifetime starts, but leave GameNoOfSession alone and are not
// passed to QxAdjust.
void GameLog::LogTimedGamePlayStart(bool /*isChallenge*/) {
    ++CurrentProfile().Count_TotalGameStart;
    SaveProfile();
    Send("GameStartTimed", {{"isChallenge", false}});
}

void GameLog::LogTimedGamePlayEnd(bool /*isChallenge*/, int currentScore) {
    ++CurrentProfile().Count_TotalGameEnd;
    SaveProfile();
    SendToHud("SubmitTimedSinglePlayerScore", currentScore);
    SendGameEnd("GameEndTimed", currentScore);
}

void GameLog::LogMaskSelectionOpened(const std::string& source) {
    Send("MaskWindowOpened", {{"sourcePage", source}});
    ++CurrentProfile().MaskWindowShownCount;
    SaveProfile();
}

void GameLog::LogTutorialStarted() {
    Send("StartTutorial", {{"tutorialVersion", kTutorialVersion}});
}

void GameLog::LogTutorialAnimationAcknowledged() {
    Send("TutorialAnimAck", {{"tutorialVersion", kTutorialVersion}});
}

void GameLog::LogTutorialFirstActionComplete() {
    Send("TutorialFirstAction", {{"tutorialVersion", kTutorialVersion}});
}

void GameLog::LogTutorialPlayed() {
    Attribute("af_FTUE");
    Send("TutorialPlayed", {{"finished", true}});
    QxAdjust::inst().LogCompletedTutorialEvent(QxAdjust::TutorialType::FIRST_PLAY, 1);
}

// The general event goes out for any booster, and three of them add an event of their own.
void GameLog::LogUseBooster(BoosterName booster) {
    Attribute("af_Booster");
    if (booster == BoosterName::CleanBoard) Attribute("af_Smasher");
    if (booster == BoosterName::BlowingBrick) Attribute("af_Charger");
    if (booster == BoosterName::CleanColor) Attribute("af_Collector");
    QxAdjust::inst().UseBooster(booster);
}

void GameLog::LogRevival(const RevivalObject& price) {
    Attribute("af_Revival");
    if (price.RevivalOfferPriceType == RevivalPriceType::RewardedAd) Attribute("af_Revival_V");
    if (price.RevivalOfferPriceType == RevivalPriceType::IAP) Attribute("af_Revival_P");
    // The first argument marks the offer as accepted, which also makes QxAdjust raise the revival
    // count of the current game.
    QxAdjust::inst().LogRevival(true, price);
}

void GameLog::LogRankUp(int rank) {
    if (rank > Constants::kHighestRank) return;
    // The attribution names have two digits, so rank 2 becomes af_Rank02 and rank 10 af_Rank10.
    // Rank 1 and ranks above 10 go only to the other two services.
    if (rank >= kFirstAttributedRank && rank <= kLastAttributedRank)
        Attribute(fmt::format("af_Rank{:02}", rank));
    Send("Rank_" + to_string(rank), {{"GamesPlayed", GamesPlayed()}});
    QxAdjust::inst().LogAchievedLevelEvent(QxAdjust::LevelType::RANK, rank);
}

void GameLog::LogShamanUnlocked() {
    Send("ShamanUnlocked", {{"GamesPlayed", GamesPlayed()}});
}

void GameLog::LogMaskPurchased(int index) {
    Send("MaskBuy_" + to_string(index),
         {{"rank", to_string(CurrentProfile().ShamanRank)}, {"playedGames", to_string(GamesPlayed())}});
}

void GameLog::LogChangeSkin(int skinId) {
    if (skinId == kCatSkin) Attribute("af_CatSkin");
}

void GameLog::LogUnlockWinter() {
    Attribute("af_UnlockWinter");
}

void GameLog::LogDailyReward(int dayOfReward, const std::string& rewardType) {
    // Days 31 to 60 and those from 80 on send nothing.
    const bool reported = dayOfReward <= 30 || (dayOfReward >= 61 && dayOfReward <= 79);
    if (reported)
        Send("DailyRew_" + to_string(dayOfReward), {{"GamesPlayed", GamesPlayed()}, {"type", rewardType}});
}

void GameLog::LogDailyRewardChest_Clicked(int dayOfReward) {
    Send("DR_Chest_Clicked", {{"DayOfReward", dayOfReward}});
}

void GameLog::LogGemShopOpened(const std::string& source) {
    Guarded("GameLog::LogGemShopOpened", [&] {
        // Stored before anything is sent, so that a later LogGemBuy can name the place from which
        // the shop was opened.
        Data().BuyGemOpenedSource = source;
        SendShopEvent("ViewShop", source);
        QxAdjust::inst().LogGemShopShow(source);
    });
}

void GameLog::LogWelcomePackOpened(const std::string& source) {
    Data().BuyPackOpenedSource = source;
    // Any offer other than "WelcomeOffer", including none at all, is reported as ViewPack_M.
    SendShopEvent(CurrentProfile().ActiveOfferPack == "WelcomeOffer" ? "ViewPack_S" : "ViewPack_M", source);
    QxAdjust::inst().LogOnSaleShow(source);
}

void GameLog::LogGemBuy(const std::string& productId, int amount) {
    Guarded("GameLog::LogGemBuy", [&] {
        // Upper case makes the comparison ignore how the id is written: "pack_s" and "PACK_S" both
        // take the source of the pack window, and other ids take that of the gem shop.
        const std::string id = ToUpper(productId);
        const bool isPack = id == "PACK_S" || id == "PACK_M";
        SendShopEvent("BuyGems", isPack ? Data().BuyPackOpenedSource : Data().BuyGemOpenedSource,
                      {{"GemAmount", amount}});
    });
}

void GameLog::LogInAppValidPurchase(const PurchasedProduct& product) {
    // The names bind by position, so they must follow the order of the fields in PurchasedProduct.
    // Swapping two text fields there would still compile and would send the wrong values.
    const auto& [id, storeId, price, currency, receipt] = product;
    const platform::Attribution::Revenue revenue{price, currency};
    Attribute("af_iap", revenue);
    // Each product id needs its own token in the configuration, next to the general af_iap.
    Attribute("af_" + id, revenue);
    QxAdjust::inst().LogIAP(id, currency, price);
    Service<platform::Analytics>().Transaction(storeId, price, currency, receipt);
    Log::Info("Analytics Transaction:{},{},{}", storeId, price, currency);
    // The business event comes last, so skipping it on Amazon, or for an unreadable receipt, costs
    // none of the reports above.
    if (Data().IsAmazon) return;
    if (const auto business = BusinessOf(product)) Service<platform::Metrics>().BusinessEvent(*business);
}

// The shared last step for rewarded adverts: LogExtraTimeVideo and RewardedGameEndWatched send
// their own event and then call this, and QxAdjust::LogVideoAds calls it for the action REWARDED.
void GameLog::LogRewardedAdShown() {
    Attribute("af_rewarded");
    Send("rewarded");
    Service<platform::AppEvents>().LogAppEvent("af_rewarded");
}

void GameLog::LogExtraTimeVideo(int shamanRank, int gameLevel) {
    Send("ExtraTimeVideo", {{"rank", shamanRank}, {"gameLevel", gameLevel}});
    LogRewardedAdShown();
}

void GameLog::RewardedGameEndWatched() {
    Send("VideoWatchedGameEnd", {{"source", "GameOver"}});
    LogRewardedAdShown();
}

void GameLog::LogInterstitialAdShown() {
    Attribute("af_interstitial");
    Send("af_interstitial");
    Service<platform::AppEvents>().LogAppEvent("af_interstitial");
}

void GameLog::LogRateWindowShow() {
    Send("RateWindowShow", {{"GameNoOfSession", Data().GameNoOfSession}});
}

void GameLog::LogRateAction(std::string_view action) {
    if (action != "Rate" && action != "NotNow" && action != "Never") return;
    // Measured from the moment the player last beat their high score until now, as a fractional
    // number of minutes.
    const double minutes = TotalMinutes(Time::LocalDate() - CurrentProfile().UserHighScoreLastBeaten);
    // Only "Rate" changes its form, to RateWindowRated; the others are appended as they are, as in
    // RateWindowNotNow.
    Send(fmt::format("RateWindow{}", action == "Rate" ? "Rated" : action),
         {{"GameNoOfSession", Data().GameNoOfSession}, {"BeatHighScrFromMinutes", minutes}});
}

void GameLog::LogFacebookConnected(int friendCount) {
    Send("FbLogin", {{"FriendCount", friendCount}});
}

void GameLog::LogFacebookInvite(int friendCount) {
    Send("FbInvite", {{"FriendCount", friendCount}});
}

void GameLog::LogFacebookInviteFail() {
    Send("FbInviteFail");
}

}  // namespace tumbra
