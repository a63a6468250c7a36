#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace tumbra {

/// Everything about the player that outlives a game and the process. Dates are local, and the minimum date,
/// `DateTime{}`, stands for never. The names are those of the user file, where a few unused fields live on.
struct UserPref {
    /// The level a game starts on; 1 in every profile that the game creates.
    int LevelToLoad = 0;
    int UserHighScore = 0;
    bool UserHighScoreSentToServer = false;
    DateTime UserHighScoreLastBeaten;
    int UserTimedHighScore = 0;
    int UserMoveBasedHighScore = 0;

    bool SoundFXOn = true;
    bool MusicOn = true;
    bool VibrationOn = true;

    int Gems = 0;

    bool FacebookConnected = false;
    std::optional<std::string> UserFacebookId;
    std::optional<std::string> UserGSName;

    int ShamanRank = 1;
    /// Gathered inside the current rank.
    int CurrentXP = 0;
    int ShamanMaskIndex = 0;
    std::vector<int> ShamanMaskIndexesUnlocked{0};
    bool ShamanUnlockedInGame = false;
    int MaskWindowShownCount = 0;

    bool TutorialPlayed = false;
    bool GameEndShown = false;
    bool BoosterSmasherShown = false;
    bool BoosterCollectorShown = false;

    DateTime DateBoosterSuggestionLastShown;
    int BoosterSmasherUsedTimes = 0;
    int BoosterCollectorUsedTimes = 0;
    int BoosterChargerUsedTimes = 0;

    bool BonusInfoShown = false;
    bool WelcomeGiftGiven = false;
    /// 0 never asked, 1 signed in, 2 asked before.
    int GameCenterAutoConnectStatus = 0;

    /// The daily reward; -1 while none was given.
    int DR_LastDayGiven = -1;
    DateTime DR_LastRewardDate;
    bool DR_ChargerGiven = false;
    bool DR_CollectorGiven = false;
    bool DR_SmasherGiven = false;

    DateTime FirstGameOpen;
    DateTime LastTimeGameOpened;
    int Count_HomeScreenLoad = 0;
    int Count_TotalGameStart = 0;
    int Count_TotalGameEnd = 0;
    int Avg_Score = 0;

    DateTime RateAppLastShowed;
    bool RateAskingAllowed = true;

    DateTime WelcomeOfferStartDate;
    DateTime WelcomeOfferEndDate;
    bool WelcomeOfferCountDownStarted = false;
    bool WelcomeOfferCountDownEnded = true;
    DateTime WelcomeOfferPopupLastShown;
    /// "None", "WelcomeOffer" or "LongTimeOffer".
    std::string ActiveOfferPack = "None";
    int WelcomeOfferPackNo = 0;

    /// In total, ever.
    int GemSpent = 0;

    bool RemoveAdsPurchased = false;
    DateTime RemoveAdsForNDaysEndTime;
    DateTime WatchRewardedLastTime;
    bool WatchRewardedInGame = false;

    /// -1 not yet known, 0 no, 1 yes.
    int isGDPRArea = -1;
    /// -1 not yet, 1 accepted.
    int consentGiven = -1;
    int consentInformationReportedToMopub = -1;

    int tutorialRevivalCount = 0;

    int PiggyBankAmount = 0;
    /// The minimum date while no offer runs.
    DateTime PiggyBankOfferEndDate;
    /// Refused in a row.
    int cancelledGemRevivalCount = 0;
    DateTime lastRewardDay_PiggyBank;
    /// Gems won from presents on that day.
    int amountLastRewardDay_PiggyBank = 0;
    int tutorialPresentBlockCount = 0;
    DateTime WatchRewardedAdLastTimeForPresent;
    DateTime LastDisplayDay_PresentPopup;

    int UserHighScore_Winter = 0;
    int selectedSkinIndex = 0;
    bool changeSkinButtonClicked = false;
    /// "winter", or empty for the default theme.
    std::string CurrentActiveTheme;
    int selectedSkinIndex_PreviousSelection = 0;
    bool winterThemeUsed = false;
    bool winterThemePresentedToPlayer = false;
    bool inGameSkinTutorialWatched = false;
    /// 0 undecided; then 1, or 2 above rank 2.
    int WinterVersionUnlocked_BackwardCompatibility = 0;

    /// Counted by the sync collector.
    int saveCount = 0;
    std::string saveDataId;

    /// Rows come from the row generator, not the level's brick set.
    bool UseNewAlgorithm = false;
    int BaseCoefficient = 0;

    DateTime PiggyPopupLastShown;
    /// The prompts already shown, as bits 1 and 2.
    int PiggyPopupPromptState = 0;

    bool IsWinter() const;
    bool operator==(const UserPref&) const = default;
};

/// Short for `GameData::SingleInstance().CurrentUserPref`.
UserPref& CurrentProfile();
/// Short for `IOManager::SingleInstance().SaveUserPref(CurrentProfile(), important)`.
void SaveProfile(bool important = false);

}  // namespace tumbra
