/*
 * Turns a finished game into XP, and a full rank into a new rank with a reward. `SaveCurrentXP` is
 * the way in: it books XP and rank in the profile, saves, has the reward given, and then starts
 * the show on the scene's ring. Giving a reward means two things, changing what the player owns
 * and queueing a card on the ring. The cards must be queued before the XP dialog closes, because
 * the chest that follows takes the queue.
 */
#include "progression/ranks/RankUtility.h"

#include <algorithm>
#include <array>

#include "boosters/inventory/BoosterManager.h"
#include "core/SingletonManager.h"
#include "core/state/Constants.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "progression/ranks/XPRankCircle.h"
#include "progression/shaman/CharacterManager.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/themes/WinterRules.h"
#include "services/events/GameLog.h"

namespace tumbra {
namespace {

constexpr int kLowestScoreForXp = 25;
constexpr int kMostXpOfAGame = 15;
constexpr int kXpNeededBeyondTheTable = 50;
constexpr std::array kGemGifts{20, 25, 30, 35, 40};

constexpr int kCollectorRank = 2;
constexpr int kSmasherRank = 3;
constexpr int kShamanRank = 4;
constexpr int kFirstMaskRank = 5;

XPRankCircle& Ring() {
    return *SingletonManager::Instance().XPRankCircle();
}

int XpOfGame(GameModeEnum mode, int level, int score) {
    // The whole condition is tested before the `?`. A counting game at level 8 with 25 points
    // earns 8 XP, one at level 40 earns 15, and one with 24 points earns 0.
    const bool counts = mode == GameModeEnum::Normal || mode == GameModeEnum::TimeBased;
    return counts && score >= kLowestScoreForXp ? std::min(level, kMostXpOfAGame) : 0;
}

bool TryForAMask(int rank) {
    // Rank 5 skips the draw; at other ranks the draw is between 0 and 1. The unlock stands last in
    // the next line because it changes and saves the profile, so it may run only when the other
    // conditions hold. A false result leads to a gem gift.
    const bool drawn = rank == kFirstMaskRank || BoardRandom().Int(0, 2) == 1;
    return drawn && !CurrentProfile().IsWinter() && ShamanRanking::UnlockNextShamanMask();
}

/// A player who has passed winter by gets its card once more.
void RemindOfWinter(int rank) {
    UserPref& profile = CurrentProfile();
    // The winter rank itself is left out, since the ring's `Collect` queues the card there.
    if (rank <= kWinterRank || profile.winterThemePresentedToPlayer || profile.winterThemeUsed ||
        !StartedWithWinter()) {
        return;
    }
    Ring().QueueWinterCard();
    // Makes the check above return from now on, so the reminder comes once.
    profile.winterThemePresentedToPlayer = true;
    SaveProfile();
    GameLog::SingleInstance().LogUnlockWinter();
}

}  // namespace

RankUtility& RankUtility::Instance() {
    return Single<RankUtility>();
}

int RankUtility::SaveCurrentXP(GameModeEnum gameMode, int gameLevel, int score, int& xpIncrement) {
    xpIncrement = XpOfGame(gameMode, gameLevel, score);
    UserPref& profile = CurrentProfile();
    // A profile at rank 0 is lifted to 1 before its need is looked up.
    if (profile.ShamanRank == 0) {
        profile.ShamanRank = 1;
        SaveProfile();
    }

    // Kept from before the award, because the XP dialog animates from these values.
    const int oldRank = profile.ShamanRank;
    const int oldXP = profile.CurrentXP;
    const int need = GetNeededXPInCurrentRank(oldRank);
    profile.CurrentXP += xpIncrement;
    const bool rankUp = profile.CurrentXP >= need;
    if (rankUp) {
        ++profile.ShamanRank;
        // The surplus carries over: with a need of 20, 18 XP plus 7 makes 25, which gives the next
        // rank with 5 XP. A surplus that would fill that rank as well waits for the next game.
        profile.CurrentXP -= need;
    }
    SaveProfile(true);

    if (rankUp) DecideUnlockAbility(profile.ShamanRank);
    Ring().ShowRankAnim(oldRank, oldXP, profile.ShamanRank, profile.CurrentXP, xpIncrement);
    return rankUp ? 0 : profile.CurrentXP;
}

int RankUtility::getCurrentXP() const {
    return CurrentProfile().CurrentXP;
}

int RankUtility::getCurrentRank() const {
    return CurrentProfile().ShamanRank;
}

int RankUtility::GetNeededXPInCurrentRank(int currentRank) const {
    return Constants::XpRankMapping(currentRank).value_or(kXpNeededBeyondTheTable);
}

float RankUtility::CalculateXpPercentInCurrentRank(int currentRank, int xpValue) const {
    // Both values become floats before the division; as integers, 5 of 20 would give 0 instead of
    // 0.25.
    return static_cast<float>(xpValue) / static_cast<float>(GetNeededXPInCurrentRank(currentRank));
}

void RankUtility::DecideUnlockAbility(int unlockedRank) {
    GameLog::SingleInstance().LogRankUp(unlockedRank);
    GiveRewardOfRank(unlockedRank);
    NoteWhetherWinterWasAlwaysThere();
    RemindOfWinter(unlockedRank);
}

void RankUtility::GiveRewardOfRank(int rank) {
    if (rank == kCollectorRank) {
        BoosterManager::SingleInstance().UnlockBooster(BoosterName::CleanColor);
        Ring().ShowRankUpAndCollector(rank);
    } else if (rank == kSmasherRank) {
        BoosterManager::SingleInstance().UnlockBooster(BoosterName::CleanBoard);
        Ring().ShowRankUpAndSmasher(rank);
    } else if (rank == kShamanRank) {
        CharacterManager::SingleInstance().UnlockCharacter();
        // The next condition does more than test: when it holds, the mask is already unlocked and
        // saved.
        Ring().ShowRankUpAndShaman(rank);
    } else if (TryForAMask(rank)) {
        Ring().ShowRankUpAndMask(rank);
    } else {
        Ring().ShowRankUpAndDiamondGift(rank, howManyGemsToGive());
    }
}

int RankUtility::howManyGemsToGive() {
    return BoardRandom().Pick(kGemGifts);
}

}  // namespace tumbra
