/*
 * Runs the move search on boards drawn as text, first for the exact list and order of candidates,
 * then for the moves that the random pick can return. In a sketch the last line is row 0, a dot is
 * a gap and a run of one letter is one brick.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/hints/MoveSearch.h"
#include "tests/support/BoardSketch.h"

namespace tumbra {
namespace {

using testing::ElementsAre;

TEST(MoveSearchTest, ListsTheMovesIntoAGapLongestFirst) {
    const int a = MakeBrickId(0, 2);
    const int b = MakeBrickId(1, 3);
    using Move = BlockMovementInfo;
    // Among moves of one length the order is left to right, and left before right for one brick.
    // The last field is the column of the brick's edge on the side it moves to: b in columns 4 to
    // 6 gives 4 for a move left and 6 for a move right.
    EXPECT_THAT(CandidateMoves(SketchedBoard({"aa..bbbc"}).matrix),
                ElementsAre(Move{a, 2, 0, 1}, Move{b, -2, 0, 4}, Move{a, 1, 0, 1}, Move{b, -1, 0, 4}));
    EXPECT_THAT(CandidateMoves(SketchedBoard({".aa.bbb."}).matrix),
                ElementsAre(Move{a, -1, 0, 1}, Move{a, 1, 0, 2}, Move{b, -1, 0, 4}, Move{b, 1, 0, 6}));
}

TEST(MoveSearchTest, PicksEveryClearingMoveAndNoOther) {
    // clang-format off
    const struct {
        const char* name;
        BoardSketch sketch;
        // Written as the brick's letter and its signed steps. In the support case d+1 is absent
        // because d would then cover columns 4 and 5 and still hold e up; d+2 lets e fall through
        // to the gap in column 4.
        std::set<std::string> moves;
    } cases[]{
        {"an empty board", {}, {}},
        {"a brick too wide for the gap",    {"dd......",
                                             "aaaa.bbb"}, {}},
        {"a brick in the way",              {".dee....",
                                             "aaaa.bbb"}, {}},
        {"the moved brick drops in",        {".d....e.",
                                             "aaaa.bbb"}, {"d+3", "e-2"}},
        {"the gap moves under a brick",     {"......dd",
                                             "aaaa..bb"}, {"b-2", "d-2"}},
        {"a brick loses its support",       {"....e...",
                                             "...dd...",
                                             "aaaa.bbb"}, {"d-1", "d-2", "d-3", "d+2", "d+3"}},
        {"an upper row fills",              {".f......",
                                             "dddd.eee",
                                             ".aaaabbb"}, {"f+3"}},
    };
    // clang-format on
    platform::Random random(1);
    for (const auto& [name, sketch, moves] : cases) {
        const SketchedBoard board(sketch);
        std::set<std::string> picked;
        // One pick shows one move, so a hundred draws are gathered in a set. An empty result adds
        // nothing, which is how a board without a clearing move ends with an empty set.
        for (int i = 0; i < 100; ++i) {
            if (const auto move = PickClearingMove(board.matrix, random)) {
                picked.insert(fmt::format("{}{:+}", board.symbols.at(move->id), move->stepsCount));
            }
        }
        EXPECT_EQ(picked, moves) << name;
    }
}

}  // namespace
}  // namespace tumbra
