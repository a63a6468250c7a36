/*
 * Pins rules of the game's flow with tables of inputs and expected results: which message prefix a
 * final score earns, where an outer brick heads, and how a title is capitalised or cut from a
 * longer text.
 */
#include <gtest/gtest.h>

#include "hud/flow/FlowRules.h"

namespace tumbra {
namespace {

TEST(FlowRules, RatesAScoreByItsShareOfTheBestAndPraisesOnlyAStoredNewBest) {
    // The percentage bounds are exclusive: 90 of 100 already falls to the next prefix, as do 50
    // and 20, while 51 still clears the middle one.
    const struct {
        GameResult result;
        std::string_view prefix;
    } cases[] = {{{101, 100, true}, "GameOverBeatHighScore_"},
                 {{1, 0, true}, "GameOverBeatHighScore_"},
                 {{100, 100, false}, "GameOverHighScore90Percent_"},
                 {{90, 100, false}, "GameOverHighScore60Percent_"},
                 {{51, 100, false}, "GameOverHighScore60Percent_"},
                 {{50, 100, false}, "GameOverHighScore20Percent_"},
                 {{20, 100, false}, "GameOverFallBack_"},
                 {{0, 0, false}, "GameOverFallBack_"},
                 // A score above a best that it may not replace is neither a new best nor close to one.
                 {{101, 100, false}, "GameOverFallBack_"},
                 {{24, std::nullopt, false}, "GameOverFallBack_"}};
    for (const auto& [result, prefix] : cases) {
        EXPECT_EQ(RateScore(result).prefix, prefix)
            << result.score << " of " << result.best.value_or(-1) << (result.newBest ? ", stored" : "");
    }
}

TEST(FlowRules, FunnelsOuterBricksIntoTheMouth) {
    // A brick of width 1 is held within 1 to 6, so 0 goes to 1, 7 goes to 6 and 3 stays. Even
    // widths have an x that ends in a half.
    const struct {
        int width;
        float x, target;
    } cases[] = {{1, 0, 1}, {1, 7, 6}, {1, 3, 3},       {2, 0.5f, 1.5f}, {2, 6.5f, 5.5f},
                 {3, 1, 2}, {3, 6, 5}, {4, 1.5f, 2.5f}, {4, 5.5f, 5.5f}, {5, 3, 0}};
    for (const auto& [width, x, target] : cases)
        EXPECT_EQ(CrashTargetX(width, x), target) << width << " at " << x;
}

TEST(FlowRules, ShapesTitles) {
    // The word bEST loses its inner capitals while XP keeps them, and the double space survives.
    EXPECT_EQ(TitleCase("bEST  XP score"), "Best  XP Score");
    EXPECT_EQ(TitleCase("最高分"), "最高分");
    EXPECT_EQ(TitleOf("Great!\nAgain!"), "Great!");
    EXPECT_EQ(TitleOf("好极了！\n再来!"), "好极了！");
    EXPECT_EQ(TitleOf("[ERROR KEY x]"), "");
}

}  // namespace
}  // namespace tumbra
