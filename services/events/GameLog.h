#pragma once

#include <string>
#include <string_view>

namespace tumbra {

enum class BoosterName;
struct RevivalObject;

/// What the events need to know of a completed store purchase.
struct PurchasedProduct {
    std::string id;  ///< In the game's catalogue.
    std::string storeSpecificId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// JSON with the texts "Store", "TransactionID" and "Payload"; the last is JSON with "json" and
    /// "signature".
    std::string receipt;
};

/// Hears of the game's notable moments. It keeps the profile's lifetime counters, which rules elsewhere read,
/// and tells the analytics services. Main thread only.
class GameLog {
public:
    static GameLog& SingleInstance();

    /// The services need no start-up of their own.
    void AnalyticsInit() {}

    // These count in the profile and save it.
    void LogHomeScreenLoad();
    void LogGamePlayStart(bool isChallenge);
    void LogGamePlayEnd(bool isChallenge, int currentScore);
    void LogTimedGamePlayStart(bool isChallenge);
    void LogTimedGamePlayEnd(bool isChallenge, int currentScore);
    void LogMaskSelectionOpened(const std::string& source);

    void LogTutorialStarted();
    void LogTutorialAnimationAcknowledged();
    void LogTutorialFirstActionComplete();
    void LogTutorialPlayed();

    void LogUseBooster(BoosterName booster);
    void LogRevival(const RevivalObject& price);
    /// Combos are not reported.
    void LogComboMoves(int /*multiplier*/) {}

    void LogRankUp(int rank);
    void LogShamanUnlocked();
    void LogMaskPurchased(int index);
    void LogChangeSkin(int skinId);
    void LogUnlockWinter();
    void LogDailyReward(int dayOfReward, const std::string& rewardType);
    void LogDailyRewardChest_Clicked(int dayOfReward);

    /// These two remember the source for `LogGemBuy`.
    void LogGemShopOpened(const std::string& source);
    void LogWelcomePackOpened(const std::string& source);
    void LogGemBuy(const std::string& productId, int amount);
    /// A receipt that cannot be read only costs the business event.
    void LogInAppValidPurchase(const PurchasedProduct& product);

    void LogRewardedAdShown();
    void LogExtraTimeVideo(int shamanRank, int gameLevel);
    void RewardedGameEndWatched();
    void LogInterstitialAdShown();

    void LogRateWindowShow();
    /// "Rate", "NotNow" or "Never"; anything else is ignored.
    void LogRateAction(std::string_view action);

    void LogFacebookConnected(int friendCount);
    void LogFacebookInvite(int friendCount);
    void LogFacebookInviteFail();

    /// The attribution service's token for an event. Throws `std::out_of_range` for an unknown name.
    static const std::string& GetAdjustToken(std::string_view eventName);
};

}  // namespace tumbra
