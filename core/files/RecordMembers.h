/*
 * Ties C++ types to their stored names and member lists at compile time, so that generic code can
 * walk a record without knowing its layout. A type counts as stored once `kStoredName` is
 * specialized for it, and `StoredRecord` narrows that to classes. Code then calls `VisitMembers`
 * with the record type given explicitly, and the visitor receives members of differing types one
 * after another. It therefore has to be generic and usually branches on the member's type,
 * recursing where that is itself a stored record.
 */
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "boosters/inventory/Booster.h"
#include "core/state/GameInProgress.h"
#include "core/state/UserPref.h"

// The one list of each stored record's members, in file order. The files, the sync record and the driver all
// walk it: `visit` gets each member's stored name and a pointer to it.

namespace tumbra {

/// The class name under which a record or an enumeration is stored.
template <class T>
inline constexpr std::string_view kStoredName{};

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro can turn the type into its name.
#define TUMBRA_STORED(T) \
    template <>          \
    inline constexpr std::string_view kStoredName<T> = #T

// The text comes from the type's own spelling, so renaming one of these types in C++ also changes
// the name under which it is stored.
TUMBRA_STORED(Booster);
TUMBRA_STORED(BoosterName);
TUMBRA_STORED(BrickFeatureSerializable);
TUMBRA_STORED(BrickThemeTypeEnum);
TUMBRA_STORED(BrickTypeEnum);
TUMBRA_STORED(GameBoosters);
TUMBRA_STORED(GameInProgress);
TUMBRA_STORED(PresentObject);
TUMBRA_STORED(PresentObjectType);
TUMBRA_STORED(UserPref);

#undef TUMBRA_STORED

// Both halves matter: stored enumerations have a name but are not classes, while classes such as
// `std::string` have no name of their own here and must be treated as plain values.
template <class T>
concept StoredRecord = std::is_class_v<T> && !kStoredName<T>.empty();

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro can turn the member into its name.
#define TUMBRA_MEMBER(name) visit(#name, &Record::name)

// All overloads take the same single argument, so the constraint on `Record` alone decides which
// one a call such as `VisitMembers<UserPref>(visit)` reaches. `Record` is also the name that
// `TUMBRA_MEMBER` expands to. A field that is added to the struct but not to this list is left out
// of the JSON form, and `ApplyJson` rejects its name as unknown.
template <std::same_as<UserPref> Record>
void VisitMembers(auto&& visit) {
    // One token gives both the stored text and the member pointer, so renaming a field renames its
    // key too. The order of these lines is the order in which the visitor sees the members, and
    // moving one changes the output.
    TUMBRA_MEMBER(LevelToLoad);
    TUMBRA_MEMBER(UserHighScore);
    TUMBRA_MEMBER(UserHighScoreSentToServer);
    TUMBRA_MEMBER(UserHighScoreLastBeaten);
    TUMBRA_MEMBER(UserTimedHighScore);
    TUMBRA_MEMBER(UserMoveBasedHighScore);
    TUMBRA_MEMBER(SoundFXOn);
    TUMBRA_MEMBER(MusicOn);
    TUMBRA_MEMBER(VibrationOn);
    TUMBRA_MEMBER(Gems);
    TUMBRA_MEMBER(FacebookConnected);
    TUMBRA_MEMBER(UserFacebookId);
    TUMBRA_MEMBER(UserGSName);
    TUMBRA_MEMBER(ShamanRank);
    TUMBRA_MEMBER(CurrentXP);
    TUMBRA_MEMBER(ShamanMaskIndex);
    TUMBRA_MEMBER(ShamanMaskIndexesUnlocked);
    TUMBRA_MEMBER(ShamanUnlockedInGame);
    TUMBRA_MEMBER(MaskWindowShownCount);
    TUMBRA_MEMBER(TutorialPlayed);
    TUMBRA_MEMBER(GameEndShown);
    TUMBRA_MEMBER(BoosterSmasherShown);
    TUMBRA_MEMBER(BoosterCollectorShown);
    TUMBRA_MEMBER(DateBoosterSuggestionLastShown);
    TUMBRA_MEMBER(BoosterSmasherUsedTimes);
    TUMBRA_MEMBER(BoosterCollectorUsedTimes);
    TUMBRA_MEMBER(BoosterChargerUsedTimes);
    TUMBRA_MEMBER(BonusInfoShown);
    TUMBRA_MEMBER(WelcomeGiftGiven);
    TUMBRA_MEMBER(GameCenterAutoConnectStatus);
    TUMBRA_MEMBER(DR_LastDayGiven);
    TUMBRA_MEMBER(DR_LastRewardDate);
    TUMBRA_MEMBER(DR_ChargerGiven);
    TUMBRA_MEMBER(DR_CollectorGiven);
    TUMBRA_MEMBER(DR_SmasherGiven);
    TUMBRA_MEMBER(FirstGameOpen);
    TUMBRA_MEMBER(LastTimeGameOpened);
    TUMBRA_MEMBER(Count_HomeScreenLoad);
    TUMBRA_MEMBER(Count_TotalGameStart);
    TUMBRA_MEMBER(Count_TotalGameEnd);
    TUMBRA_MEMBER(Avg_Score);
    TUMBRA_MEMBER(RateAppLastShowed);
    TUMBRA_MEMBER(RateAskingAllowed);
    TUMBRA_MEMBER(WelcomeOfferStartDate);
    TUMBRA_MEMBER(WelcomeOfferEndDate);
    TUMBRA_MEMBER(WelcomeOfferCountDownStarted);
    TUMBRA_MEMBER(WelcomeOfferCountDownEnded);
    TUMBRA_MEMBER(WelcomeOfferPopupLastShown);
    TUMBRA_MEMBER(ActiveOfferPack);
    TUMBRA_MEMBER(WelcomeOfferPackNo);
    TUMBRA_MEMBER(GemSpent);
    TUMBRA_MEMBER(RemoveAdsPurchased);
    TUMBRA_MEMBER(RemoveAdsForNDaysEndTime);
    TUMBRA_MEMBER(WatchRewardedLastTime);
    TUMBRA_MEMBER(WatchRewardedInGame);
    // Lower-case initials are part of the stored names. Lookup by name compares exactly, so
    // "IsGDPRArea" would not find this member.
    TUMBRA_MEMBER(isGDPRArea);
    TUMBRA_MEMBER(consentGiven);
    TUMBRA_MEMBER(consentInformationReportedToMopub);
    TUMBRA_MEMBER(tutorialRevivalCount);
    TUMBRA_MEMBER(PiggyBankAmount);
    TUMBRA_MEMBER(PiggyBankOfferEndDate);
    TUMBRA_MEMBER(cancelledGemRevivalCount);
    TUMBRA_MEMBER(lastRewardDay_PiggyBank);
    TUMBRA_MEMBER(amountLastRewardDay_PiggyBank);
    TUMBRA_MEMBER(tutorialPresentBlockCount);
    TUMBRA_MEMBER(WatchRewardedAdLastTimeForPresent);
    TUMBRA_MEMBER(LastDisplayDay_PresentPopup);
    TUMBRA_MEMBER(UserHighScore_Winter);
    TUMBRA_MEMBER(selectedSkinIndex);
    TUMBRA_MEMBER(changeSkinButtonClicked);
    TUMBRA_MEMBER(CurrentActiveTheme);
    TUMBRA_MEMBER(selectedSkinIndex_PreviousSelection);
    TUMBRA_MEMBER(winterThemeUsed);
    TUMBRA_MEMBER(winterThemePresentedToPlayer);
    TUMBRA_MEMBER(inGameSkinTutorialWatched);
    TUMBRA_MEMBER(WinterVersionUnlocked_BackwardCompatibility);
    TUMBRA_MEMBER(saveCount);
    TUMBRA_MEMBER(saveDataId);
    TUMBRA_MEMBER(UseNewAlgorithm);
    TUMBRA_MEMBER(BaseCoefficient);
    TUMBRA_MEMBER(PiggyPopupLastShown);
    TUMBRA_MEMBER(PiggyPopupPromptState);
}

template <std::same_as<Booster> Record>
void VisitMembers(auto&& visit) {
    // A stored type has this name as well. The qualification with `Record` makes the expression
    // mean the data member.
    TUMBRA_MEMBER(BoosterName);
    TUMBRA_MEMBER(LastUsed);
    TUMBRA_MEMBER(RefreshCost);
    TUMBRA_MEMBER(RefreshSeconds);
    TUMBRA_MEMBER(Count);
    TUMBRA_MEMBER(Unlocked);
    TUMBRA_MEMBER(InfoShown);
}

template <std::same_as<GameBoosters> Record>
void VisitMembers(auto&& visit) {
    // With a single member, the JSON object of this record has one key, and applying an object
    // with another key throws.
    TUMBRA_MEMBER(BoosterList);
}

template <std::same_as<PresentObject> Record>
void VisitMembers(auto&& visit) {
    // As with `BoosterName` above, this names the member and not the stored type that shares its
    // spelling.
    TUMBRA_MEMBER(PresentObjectType);
    TUMBRA_MEMBER(GemAmount);
    TUMBRA_MEMBER(BoosterType);
}

template <std::same_as<GameInProgress> Record>
void VisitMembers(auto&& visit) {
    TUMBRA_MEMBER(CurrentLevelNo);
    TUMBRA_MEMBER(CurrentScore);
    TUMBRA_MEMBER(BrickIdCounter);
    TUMBRA_MEMBER(boardMatrix);
    TUMBRA_MEMBER(CurrentLevelBrickFeatureList);
    TUMBRA_MEMBER(NextVirtualRowQueue);
    TUMBRA_MEMBER(RevivalsUsedInThisGame);
    TUMBRA_MEMBER(presentObject);
    TUMBRA_MEMBER(activeTheme);
    TUMBRA_MEMBER(ShamanSkillCurrentProgress);
    TUMBRA_MEMBER(NumberOfCurrentSuggestion);
    TUMBRA_MEMBER(UsedBoosters);
}

#undef TUMBRA_MEMBER

// The stored names differ from the C++ ones by an underscore and a lower-case letter, so they are
// written out instead of being made by the macro. Renaming a field here leaves its stored name as
// it was.
template <std::same_as<BrickFeatureSerializable> Record>
void VisitMembers(auto&& visit) {
    visit("_brickType", &Record::BrickType);
    visit("_brickColorId", &Record::BrickColorId);
    visit("_brickThemeTypeEnum", &Record::BrickThemeTypeEnum);
}

}  // namespace tumbra
