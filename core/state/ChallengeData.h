/*
 * Carries one match's players and target as plain values.
 */
#pragma once

#include <string>

namespace tumbra {

/// A match against another player.
struct ChallengeData {
    // Below zero, so that a target of 0 stays distinct from none.
    static constexpr int kNoScoreToBeat = -1;

    std::string ChallengeId;
    bool CreateChallengeOnGameEnd = false;
    bool AmIChallenger = false;
    int scoreToBeat = kNoScoreToBeat;
    std::string opponentId;
    std::string opponentFbId;
    std::string opponentName;
};

}  // namespace tumbra
