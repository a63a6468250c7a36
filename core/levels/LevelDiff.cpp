/*
 * Generates rows in batches of patterns drawn at random from a fixed, weighted table. A batch aims
 * at a total weight made from the score, a base value, the rank and the boosters used; draws are
 * repeated until one comes close enough, or else the nearest one has a pattern replaced. The
 * chosen patterns are shuffled, turned into lists of widths and queued. GetNextRow reads the front
 * of the queue and DequeueRow removes it, so moving on to a new row takes both.
 */
#include "core/levels/LevelDiff.h"

#include <algorithm>
#include <cmath>

#include "core/state/GameData.h"
#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"

namespace tumbra {
namespace {

constexpr int kRowsPerBatch = 10;
constexpr int kAttempts = 30;
/// How far a batch may miss the target difficulty, as a share of it.
constexpr float kTolerance = 0.2f;

constexpr float kScoreExponent = 0.2f;
constexpr int kRanksPerStep = 3;
constexpr int kDifficultyPerBooster = -5;

// clang-format off
const std::vector<LevelDiffItem> kBlockGroups{
    // One empty cell.
    {10, "043"}, {7, "0223"}, {4, "0133"}, {4, "0124"}, {2, "01132"},
    {-10, "01114"}, {-5, "011122"}, {-2, "011113"}, {-15, "0111112"}, {-35, "01111111"},
    // Two.
    {6, "0024"}, {6, "0033"}, {3, "00123"}, {-5, "00114"},
    {-5, "001122"}, {-10, "001113"}, {-10, "0011112"}, {-30, "00111111"},
    // Three.
    {5, "00023"}, {0, "00014"}, {0, "000122"}, {-5, "000113"}, {-5, "0001112"}, {-25, "00011111"},
    // Four.
    {0, "00004"}, {0, "000022"}, {0, "000013"}, {-5, "0000112"}, {-20, "00001111"},
};

/// Holds from its first level up to the next entry's.
struct BlowingChance {
    int firstLevel;
    int percent;
};
// The entries must stay sorted by level, since the lookup keeps the last one that starts at or
// below the level asked for. Level 19 has no entry and takes the 0 of level 18; level 25 takes the
// 8 of level 20. Below level 1 the chance is 0.
constexpr BlowingChance kBlowingChances[]{
    {1, 0},   {2, 5},   {3, 7},   {4, 10},  {6, 6},   {7, 7},   {8, 10}, {9, 9},  {10, 8},  {11, 11}, {12, 18},
    {13, 17}, {14, 5},  {15, 0},  {16, 25}, {17, 15}, {18, 0},  {20, 8}, {30, 20}, {31, 22}, {32, 15}, {33, 8},
    {34, 10}, {38, 8},  {44, 6},  {48, 3},  {60, 6},  {68, 8},  {72, 1}, {77, 2}, {82, 3},  {83, 2},  {85, 5},
};
// clang-format on

std::vector<LevelDiffItem> DrawGroups(int count) {
    std::vector<LevelDiffItem> groups;
    // A negative count would become a huge size in the cast, so it is raised to 0; the loop then
    // draws nothing.
    groups.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        groups.push_back(BoardRandom().Pick(kBlockGroups));
    }
    return groups;
}

int TotalWeight(const std::vector<LevelDiffItem>& groups) {
    int total = 0;
    for (const LevelDiffItem& group : groups) {
        total += group.difficultyWeight;
    }
    return total;
}

std::vector<LevelDiffItem> SelectGroups(int count, int target) {
    // For a target of 20 the tolerance is 4, so totals from 16 to 24 pass. The absolute value
    // serves negative targets, and a target of 0 accepts only an exact 0.
    const float tolerance = std::abs(kTolerance * static_cast<float>(target));
    std::vector<LevelDiffItem> best;
    int bestVariance = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<LevelDiffItem> groups = DrawGroups(count);
        const int variance = TotalWeight(groups) - target;
        if (static_cast<float>(std::abs(variance)) <= tolerance) return groups;
        // The first draw is always kept, because the initial variance of 0 would otherwise look
        // like a perfect result that no draw could beat.
        if (attempt == 0 || std::abs(variance) < std::abs(bestVariance)) {
            best = std::move(groups);
            bestVariance = variance;
        }
    }
    // Swap out the group that accounts best for the miss.
    const int culprit = LevelDiff::findClosestItemIndexToVariance(static_cast<float>(bestVariance), best);
    // With a batch 9 too heavy, a pattern of weight 10 is the closest match, and a zero-weight one
    // in its place leaves a miss of -1. The index is -1 only for an empty batch, which has nothing
    // to swap.
    if (culprit >= 0) best[static_cast<std::size_t>(culprit)] = LevelDiff::SelectAZeroWeightItem();
    return best;
}

std::vector<int> WidthsOf(const LevelDiffItem& group) {
    std::vector<int> widths;
    for (const char digit : group.blockGroup) {
        // "0223" gives 0, 2, 2, 3. With each 0 counted as one cell, the patterns in the table all
        // fill eight cells, and a new pattern has to do the same to match them.
        widths.push_back(digit - '0');
    }
    return widths;
}

}  // namespace

LevelDiff& LevelDiff::Instance() {
    return Single<LevelDiff>();
}

std::span<const LevelDiffItem> LevelDiff::BlockGroups() {
    return kBlockGroups;
}

int LevelDiff::ProbabilityBlowingLevel(int level) {
    int percent = 0;
    for (const BlowingChance& chance : kBlowingChances) {
        if (chance.firstLevel <= level) percent = chance.percent;
    }
    return percent;
}

float LevelDiff::ScoreFactor() {
    // The exponent flattens the growth: a score of 1024 gives about 4, and 32 times that score
    // only about 8.
    return std::pow(static_cast<float>(GameData::SingleInstance().CurrentScore), kScoreExponent);
}

float LevelDiff::RankFactor() {
    // The division drops the remainder, so ranks 0 to 2 add 0, ranks 3 to 5 add 1 and rank 7 adds
    // 2.
    const int steps = CurrentProfile().ShamanRank / kRanksPerStep;
    return static_cast<float>(steps);
}

float LevelDiff::UsedBoostersCount() {
    return static_cast<float>(GameData::SingleInstance().UsedBoosterCountInSession * kDifficultyPerBooster);
}

int LevelDiff::GetTargetDifficulty() {
    const auto base = static_cast<float>(GameData::SingleInstance().BaseCoefficient);
    // A score of 1024, a base of 3, rank 7 and one used booster give 4 + 3 + 2 - 5 = 4. Enough
    // boosters make the target negative, which favours patterns of negative weight.
    return static_cast<int>(std::lrint(ScoreFactor() + base + RankFactor() + UsedBoostersCount()));
}

std::vector<LevelDiffItem> LevelDiff::GetNextRows(int howManyRows) {
    return ShuffleBlockGroups(SelectGroups(howManyRows, GetTargetDifficulty()));
}

int LevelDiff::findClosestItemIndexToVariance(float variance, std::span<const LevelDiffItem> levelDiffItems) {
    const auto closest = std::ranges::min_element(levelDiffItems, {}, [&](const LevelDiffItem& item) {
        return std::abs(static_cast<float>(item.difficultyWeight) - variance);
    });
    return closest == levelDiffItems.end() ? -1 : static_cast<int>(closest - levelDiffItems.begin());
}

LevelDiffItem LevelDiff::SelectAZeroWeightItem() {
    std::vector<LevelDiffItem> neutral = kBlockGroups;
    // The table must keep at least one pattern of weight 0, or there would be nothing left to pick
    // from.
    std::erase_if(neutral, [](const LevelDiffItem& group) { return group.difficultyWeight != 0; });
    return BoardRandom().Pick(neutral);
}

std::vector<LevelDiffItem> LevelDiff::ShuffleBlockGroups(std::vector<LevelDiffItem> selectedBlockGroups) {
    for (LevelDiffItem& group : selectedBlockGroups) {
        // Only the order of the digits changes, so the weight and the cells filled stay as they
        // were chosen.
        group.blockGroup = UtilityTumbra::Shuffle(group.blockGroup);
    }
    return selectedBlockGroups;
}

std::vector<int> LevelDiff::GetNextRow() {
    Log::Info("GetNextRow Called");
    if (blockGroupQueue_.empty()) Log::Info("GetNextRow Queue is EMPTY");
    // Appending before the read means that the queue has a front even if it was empty.
    for (const LevelDiffItem& group : GetNextRows(kRowsPerBatch)) {
        blockGroupQueue_.push_back(WidthsOf(group));
    }
    return blockGroupQueue_.front();
}

void LevelDiff::DequeueRow() {
    if (!blockGroupQueue_.empty()) blockGroupQueue_.pop_front();
}

}  // namespace tumbra
