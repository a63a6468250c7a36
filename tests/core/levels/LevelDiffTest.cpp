/*
 * Covers the choice of new rows: the target difficulty, the batches drawn to meet it, the queue
 * that hands rows out, and the chance of blowing bricks by level. The target is worked out from
 * the GameData singleton, so tests steer it by writing fields there. GetNextRows returns a batch,
 * while GetNextRow and DequeueRow work on the queue of the LevelDiff instance.
 */
#include <algorithm>
#include <set>

#include "core/levels/LevelDiff.h"
#include "core/state/GameData.h"
#include "tests/support/SandboxTest.h"

namespace tumbra {
namespace {

using LevelDiffTest = SandboxTest;

int BatchWeight() {
    int total = 0;
    // Draws a new batch at each call, so two calls need not give the same sum.
    for (const LevelDiffItem& row : LevelDiff::GetNextRows(10)) {
        total += row.difficultyWeight;
    }
    return total;
}

TEST_F(LevelDiffTest, TargetFollowsScoreRankAndBoosters) {
    const struct {
        int score, rank, boosters, target;
    } cases[]{{0, 0, 0, -20}, {1024, 0, 0, -16}, {0, 5, 0, -19}, {0, 6, 0, -18}, {500, 3, 2, -26}};
    GameData& data = GameData::SingleInstance();
    for (const auto& [score, rank, boosters, target] : cases) {
        data.CurrentScore = score;
        data.CurrentUserPref.ShamanRank = rank;
        data.UsedBoosterCountInSession = boosters;
        EXPECT_EQ(LevelDiff::GetTargetDifficulty(), target) << "score " << score << ", rank " << rank;
    }
}

TEST_F(LevelDiffTest, BatchesMeetAReachableTargetAndLeanTowardsAnyOther) {
    GameData& data = GameData::SingleInstance();
    data.BaseCoefficient = -50;
    // Batches are random, so fifty of them must each weigh between -60 and -40.
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(BatchWeight(), -50, 10);
    }

    // No batch can reach these, so the best one is taken and one of its rows replaced.
    for (const int target : {5000, -5000}) {
        data.BaseCoefficient = target;
        const std::vector<LevelDiffItem> rows = LevelDiff::GetNextRows(10);
        EXPECT_EQ(rows.size(), 10u);
        // The replacement shows as a weight of 0. Other rows may weigh 0 too, hence at least one.
        EXPECT_GE(std::ranges::count(rows, 0, &LevelDiffItem::difficultyWeight), 1);
        EXPECT_EQ(BatchWeight() > -45, target > 0);
    }
}

TEST_F(LevelDiffTest, QueueGrowsByABatchAndHandsOutItsOldestRow) {
    LevelDiff& generator = LevelDiff::Instance();
    const std::vector<int> first = generator.GetNextRow();
    // GetNextRow leaves the front row in place, yet each call appends ten rows: two calls return
    // the same row and leave 20 in the queue.
    EXPECT_EQ(generator.GetNextRow(), first);
    EXPECT_EQ(generator.BlockGroupQueue().size(), 20u);

    // Copied by value, because the queue changes in the next step.
    const std::vector<int> second = generator.BlockGroupQueue().at(1);
    generator.DequeueRow();
    EXPECT_EQ(generator.GetNextRow(), second);
}

TEST_F(LevelDiffTest, RowsAreShuffledAndCoverTheBoardsWidth) {
    LevelDiff& generator = LevelDiff::Instance();
    for (int i = 0; i < 60; ++i) {
        generator.GetNextRow();
    }
    const std::set rows(generator.BlockGroupQueue().begin(), generator.BlockGroupQueue().end());
    // Unshuffled rows could give no more distinct rows than there are block groups, so a larger
    // set proves that cells were reordered.
    EXPECT_GT(rows.size(), LevelDiff::BlockGroups().size());
    for (const std::vector<int>& row : rows) {
        int cells = 0;
        for (const int width : row) {
            // A 0 stands for one empty cell and counts as 1: {2, 0, 4, 1} covers 2 + 1 + 4 + 1 = 8
            // cells.
            cells += std::max(width, 1);
        }
        EXPECT_EQ(cells, Constants::boardWidth);
    }
}

TEST(BlowingChanceTest, HoldsUpToTheNextStepAndBeyondTheLastLevel) {
    // Level 29 still has the 8 percent of an earlier step while level 30 has 20, and level 250
    // keeps the 5 of level 100.
    const std::pair<int, int> cases[]{{1, 0},  {2, 5},   {5, 10},  {19, 0},
                                      {29, 8}, {30, 20}, {100, 5}, {250, 5}};
    for (const auto& [level, percent] : cases) {
        EXPECT_EQ(LevelDiff::ProbabilityBlowingLevel(level), percent) << "level " << level;
    }
}

}  // namespace
}  // namespace tumbra
