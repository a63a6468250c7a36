#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/state/GameInProgress.h"

namespace tumbra {

/// The pattern of one row. Each digit is a brick of that width, or one empty cell for 0.
struct LevelDiffItem {
    /// The higher, the harder the row is to clear.
    int difficultyWeight = 0;
    std::string blockGroup;

    bool operator==(const LevelDiffItem&) const = default;
};

/// The row generator of profiles with `UseNewAlgorithm`: it picks batches of row patterns whose weights add
/// up to a difficulty that follows the player's score, rank and use of boosters.
class LevelDiff {
public:
    static LevelDiff& Instance();

    static std::span<const LevelDiffItem> BlockGroups();
    /// The chance in percent that a generated brick is a blowing one. Levels past the last share its chance.
    static int ProbabilityBlowingLevel(int level);

    static float ScoreFactor();
    static float RankFactor();
    static float UsedBoostersCount();
    static int GetTargetDifficulty();

    /// A new batch of shuffled patterns, as near to the target difficulty as a few attempts can get.
    static std::vector<LevelDiffItem> GetNextRows(int howManyRows);
    /// The first item whose weight is closest to the variance; -1 for an empty list.
    static int findClosestItemIndexToVariance(float variance, std::span<const LevelDiffItem> levelDiffItems);
    static LevelDiffItem SelectAZeroWeightItem();
    static std::vector<LevelDiffItem> ShuffleBlockGroups(std::vector<LevelDiffItem> selectedBlockGroups);

    /// Appends a batch to the queue, however long that is, and returns the oldest row without removing it.
    std::vector<int> GetNextRow();
    void DequeueRow();

    /// The queue outlasts a game; only a resumed game replaces it.
    const RowQueue& BlockGroupQueue() const { return blockGroupQueue_; }
    void SetBlockGroupQueue(RowQueue queue) { blockGroupQueue_ = std::move(queue); }

private:
    RowQueue blockGroupQueue_;
};

}  // namespace tumbra
