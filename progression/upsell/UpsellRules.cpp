/*
 * Holds the conditions for the sales prompts as functions that only read the profile, the boosters
 * and the time they are given. The caller has to store the date or state after showing a prompt,
 * or the same answer would come again. Offers and booster tips are spaced by elapsed minutes, the
 * piggy-bank prompt by calendar day.
 */
#include "progression/upsell/UpsellRules.h"

#include <chrono>

#include "boosters/inventory/Booster.h"
#include "core/state/Constants.h"
#include "core/state/UserPref.h"

namespace tumbra {
namespace {

constexpr auto kOfferPromptSpacing = std::chrono::minutes(20);
constexpr auto kHomeOfferAfterOpening = std::chrono::minutes(5);
constexpr auto kBoosterTipSpacing = std::chrono::minutes(15);
constexpr int kLeastBoosterUses = 2;
constexpr int kMostBoostersInStock = 2;
constexpr int kFirstLevelWithTips = 5;
/// Below this a booster still wants to be learnt; the Smasher gets one use more.
constexpr int kUsesToLearn = 2;

int UnlockedStock(const GameBoosters& boosters) {
    int stock = 0;
    for (const Booster& booster : boosters.BoosterList)
        if (booster.Unlocked) stock += booster.Count;
    return stock;
}

// A booster that is not in the list counts as locked.
bool IsUnlocked(const GameBoosters& boosters, BoosterName name) {
    for (const Booster& booster : boosters.BoosterList)
        if (booster.BoosterName == name) return booster.Unlocked;
    return false;
}

bool WantsSuggesting(const UserPref& profile, const GameBoosters& boosters, BoosterName name) {
    switch (name) {
        case BoosterName::BlowingBrick:
            // This one needs no unlocking to be suggested, unlike the other two.
            return profile.BoosterChargerUsedTimes < kUsesToLearn;
        case BoosterName::CleanColor:
            return IsUnlocked(boosters, name) && profile.BoosterCollectorUsedTimes < kUsesToLearn;
        case BoosterName::CleanBoard:
            return IsUnlocked(boosters, name) && profile.BoosterSmasherUsedTimes <= kUsesToLearn;
    }
    return false;
}

}  // namespace

// All limits must hold together. Two uses in total and two unlocked boosters in stock pass, a
// third in stock fails, and so does a gap of exactly 20 minutes.
bool OfferPromptFitsGameEnd(const UserPref& profile, const GameBoosters& boosters, DateTime now) {
    const int uses =
        profile.BoosterCollectorUsedTimes + profile.BoosterChargerUsedTimes + profile.BoosterSmasherUsedTimes;
    return now - profile.WelcomeOfferPopupLastShown > kOfferPromptSpacing && uses >= kLeastBoosterUses &&
           UnlockedStock(boosters) <= kMostBoostersInStock;
}

bool OfferPromptFitsHomeScreen(const UserPref& profile, DateTime now) {
    return now - profile.LastTimeGameOpened >= kHomeOfferAfterOpening &&
           now - profile.WelcomeOfferPopupLastShown > kOfferPromptSpacing;
}

// An optional is needed because 0 is a valid state: on the offer's last day the prompt is due even
// if no flag changes.
std::optional<int> PiggyPromptDue(const UserPref& profile, DateTime now) {
    // Compares dates, not hours, so a prompt at 23:59 does not hold back one at 00:01.
    if (DateOf(profile.PiggyPopupLastShown) == DateOf(now)) return std::nullopt;
    int state = profile.PiggyPopupPromptState;
    bool due = DateOf(profile.PiggyBankOfferEndDate) == DateOf(now);
    if (profile.PiggyBankAmount >= Constants::PiggyBankThresholdMax &&
        (state & kPiggyPromptedWhenFull) == 0) {
        state |= kPiggyPromptedWhenFull;
        due = true;
    }
    // Not an else branch: an amount that reaches both thresholds from state 0 sets both flags,
    // giving 2 + 1 = 3, and one pop-up serves for both.
    if (profile.PiggyBankAmount >= Constants::PiggyBankThresholdMin && (state & kPiggyPromptedAtOffer) == 0) {
        state |= kPiggyPromptedAtOffer;
        due = true;
    }
    return due ? std::optional(state) : std::nullopt;
}

bool BoosterTipFits(const UserPref& profile, int currentLevel, DateTime now) {
    // The player needs at least two finished games and level 5, and more than 15 minutes since the
    // last tip.
    return now - profile.DateBoosterSuggestionLastShown > kBoosterTipSpacing &&
           profile.Count_TotalGameEnd > 1 && currentLevel >= kFirstLevelWithTips;
}

// May be empty once the boosters are learnt, and the caller then shakes an icon instead.
std::vector<BoosterName> BoostersToSuggest(const UserPref& profile, const GameBoosters& boosters) {
    std::vector<BoosterName> eligible;
    for (const Booster& booster : boosters.BoosterList)
        if (WantsSuggesting(profile, boosters, booster.BoosterName)) eligible.push_back(booster.BoosterName);
    return eligible;
}

std::vector<BoosterName> BoostersToShake(const GameBoosters& boosters) {
    std::vector<BoosterName> candidates;
    for (const Booster& booster : boosters.BoosterList) {
        if (booster.Unlocked || booster.BoosterName == BoosterName::BlowingBrick)
            candidates.push_back(booster.BoosterName);
    }
    return candidates;
}

std::string_view TipMessageOf(BoosterName name) {
    switch (name) {
        case BoosterName::CleanBoard:
            return "Smasher";
        case BoosterName::BlowingBrick:
            return "Blowing";
        case BoosterName::CleanColor:
            return "Collector";
    }
    // A booster outside the cases above still gets a card.
    return "Blowing";
}

}  // namespace tumbra
