#pragma once

#include "core/state/GameModeEnum.h"

namespace tumbra {

/// The experience rules: what a game earns, what a rank needs and what it gives. All state is in the profile.
class RankUtility {
public:
    static RankUtility& Instance();

    /// Awards a finished game and starts the XP dialog on the scene's rank ring. A game raises the rank by
    /// one at most, and its rewards are saved before anything is shown. Returns the new XP, or 0 after a
    /// rank-up.
    int SaveCurrentXP(GameModeEnum gameMode, int gameLevel, int score, int& xpIncrement);

    int getCurrentXP() const;
    int getCurrentRank() const;
    int GetNeededXPInCurrentRank(int currentRank) const;
    /// Above 1 when the XP carried over from the last rank already fills this one.
    float CalculateXpPercentInCurrentRank(int currentRank, int xpValue) const;

private:
    void DecideUnlockAbility(int unlockedRank);
    void GiveRewardOfRank(int rank);
    int howManyGemsToGive();
};

}  // namespace tumbra
