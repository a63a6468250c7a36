/*
 * Works out the shaman's rules from the arguments alone: the price of his power in moves, the
 * bricks it may take and the next mask to give.
 */
#include "progression/shaman/ShamanRules.h"

#include <algorithm>

namespace tumbra {
namespace {

constexpr int kMovesWithoutRank = 100;
constexpr int kMovesSavedPerRank = 2;
constexpr int kFewestMoves = 40;
constexpr int kLargeFromWidth = 3;

}  // namespace

int MovesForShamanPower(int rank) {
    // Rank 10 needs 80 moves; from rank 30 on the floor of 40 holds.
    return std::max(kFewestMoves, kMovesWithoutRank - kMovesSavedPerRank * rank);
}

ShamanTargets FindShamanTargets(const BoardMatrix& board, const BrickFeatures& features) {
    ShamanTargets targets;
    for (int row = Constants::boardHeight - 1; row >= 0; --row) {
        for (const PlacedBrick& brick : board.BricksInRow(row)) {
            const auto feature = features.find(brick.id);
            // A brick with no feature entry is passed over too.
            if (feature == features.end() || feature->second.BrickType != BrickTypeEnum::Normal) continue;
            (brick.Width() >= kLargeFromWidth ? targets.large : targets.small).push_back(brick.id);
        }
    }
    return targets;
}

std::optional<int> NextRewardMask(const std::vector<int>& owned, int maskCount) {
    // Owning masks 0 and 4 gives 5, and nothing when maskCount is 5.
    const int next = owned.empty() ? 0 : std::ranges::max(owned) + 1;
    return next < maskCount ? std::optional(next) : std::nullopt;
}

}  // namespace tumbra
