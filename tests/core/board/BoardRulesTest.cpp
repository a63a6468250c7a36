/*
 * Checks the board's pure rules without an engine: falling, blasts, the dominant colour and the
 * planning of new rows. Boards are drawn as text with the bottom row last and a letter for each
 * brick, and results are turned back into text for comparison. The row plans are spelled out as
 * widths and types, or drawn many times from a seeded random source.
 */
#include <gmock/gmock.h>

#include "core/board/BoardRules.h"
#include "core/board/RowPlans.h"
#include "tests/support/BoardSketch.h"

namespace tumbra {
namespace {

using enum BrickTypeEnum;

TEST(BoardRules, BricksFallWholeAndRowAfterRow) {
    const struct {
        BoardSketch before, after;
        // One entry per fallen brick, from the bottom up. Bricks of one row share a number, and a
        // row in which nothing falls uses none up: in the third case a and b get 0, c gets 1 and d
        // gets 2.
        std::vector<int> staggers;
    } cases[] = {
        {{"aaa.....", "..b....."}, {"aaa.....", "..b....."}, {}},
        {{"bb......", "aa......", "........", "........"}, {"bb......", "aa......"}, {0, 1}},
        {{"dddd....", "........", "...c....", "a.....bb", "........"},
         {"dddd....", "a..c..bb"},
         {0, 0, 1, 2}},
        {{".bb.....", "........", "..a.....", "..c....."}, {".bb.....", "..a.....", "..c....."}, {0}},
    };
    for (const auto& [before, after, staggers] : cases) {
        SketchedBoard board(before);
        std::vector<int> got;
        for (const Fall& fall : SettleBoard(board.matrix)) {
            got.push_back(fall.stagger);
        }
        EXPECT_EQ(board.Draw(board.matrix), after);
        EXPECT_EQ(got, staggers);
    }
}

TEST(BoardRules, ABlastReachesSidesButNoCornersAndIsPassedOn) {
    const struct {
        BoardSketch board;
        // Two parallel strings: who was reached, and whose blast did it. X comes first as its own
        // source, followed by its neighbours from the row below, its own row and the row above.
        std::string reached, sources;
    } cases[] = {
        {{"...efgh.", "...cXXd.", "...iabj."}, "Xabcdfg", "XXXXXXX"},
        {{"...d....", "cYYY.e..", "aX.b...."}, "XaYbcd", "XXXYYY"},
        {{"XY.....a"}, "XY", "XX"},
    };
    for (const auto& [sketch, reached, sources] : cases) {
        const SketchedBoard board(sketch);
        BlowingChain chain;
        GatherBlownBricks(board.matrix, board.features, board['X'], chain);
        std::string gotReached;
        std::string gotSources;
        for (const BlownNeighbor& blown : chain) {
            gotReached += board.symbols.at(blown.BrickId);
            gotSources += board.symbols.at(blown.SourceBrick);
        }
        EXPECT_EQ(gotReached, reached);
        EXPECT_EQ(gotSources, sources);
    }
}

TEST(BoardRules, TheDominantColourCountsCellsOfOrdinaryBricks) {
    const std::pair<std::string, int> cases[] = {
        {"ccc.bbb.", 1}, {"cccb.b..", 2}, {"XXXX$$$d", 3}, {"XX......", 0}};
    for (const auto& [row, colorId] : cases) {
        const SketchedBoard board({row});
        EXPECT_EQ(DominantColorId(board.matrix, board.features), colorId) << row;
    }
}

// Writes a plan as width and type, so an expected row can be read at a glance.
std::string Spell(const RowPlan& plan) {
    std::string text;
    for (const Brick& brick : plan) {
        text += std::to_string(brick.BrickLength) + std::string(NameOf(brick.BrickType)) + ' ';
    }
    return text;
}

TEST(RowPlans, TokensSkipTheirFillersAndRefuseNonsense) {
    // A brick of width 3 skips the next two tokens whatever they say, so "x" and the empty one do
    // no harm here; "9" is skipped after the 2 in the same way. A "0" is one empty cell.
    EXPECT_EQ(Spell(PlanRowFromTokens({"3Blowing", "x", "", "0", "0", "1Bonus", "2", "9"})),
              "3Blowing 1Empty 1Empty 1Bonus 2Normal ");
    // Wrong case, too great a width, no text, and a zero width with a type are each refused.
    for (const char* token : {"2blowing", "5", "", "0Normal"}) {
        EXPECT_THROW(PlanRowFromTokens({token}), std::invalid_argument) << token;
    }
}

TEST(RowPlans, RowsFromASetFitAreMixedAndNeverUseTheLastEntries) {
    // A hundred entries: 20 gaps, 40 normal and 39 blowing bricks of width 4, and a single present
    // at the very end.
    std::vector<Brick> set(20, {.BrickType = Empty, .BrickLength = 1});
    set.resize(60, {.TemplateListIndex = 3, .BrickType = Normal, .BrickLength = 4});
    set.resize(99, {.BrickType = Blowing, .BrickLength = 4});
    set.push_back({.BrickType = Present, .BrickLength = 1});

    platform::Random random(1);
    for (int row = 0; row < 500; ++row) {
        int covered = 0;
        int cells = 0;
        for (const Brick& brick : PlanRowFromSet(set, {0, 1, 2}, random)) {
            cells += brick.BrickLength;
            covered += brick.BrickType == Empty ? 0 : brick.BrickLength;
            // The colours offered are 0, 1 and 2, and the last of them must not be drawn.
            ASSERT_NE(brick.ColorId, 2);
        }
        ASSERT_EQ(cells, 8);
        // Two bricks of width 4 would fill the row, which a new row must never be; nor may it be
        // empty.
        ASSERT_TRUE(covered > 0 && covered < 8);
    }
}

TEST(RowPlans, GeneratedBricksBlowByTheLevelsChance) {
    platform::Random random(1);
    // A width of 0 becomes one empty cell, so 4, 0 and 3 make eight. Chances of 0 and 100 leave
    // nothing to luck.
    EXPECT_EQ(Spell(PlanRowFromWidths({4, 0, 3}, 0, {0, 0}, random)), "4Normal 1Empty 3Normal ");
    EXPECT_EQ(Spell(PlanRowFromWidths({4, 0, 3}, 100, {0, 0}, random)), "4Blowing 1Empty 3Blowing ");
}

}  // namespace
}  // namespace tumbra
