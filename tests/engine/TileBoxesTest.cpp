/*
 * Checks that marked tiles on a grid are covered by few boxes that don't overlap. A case is a
 * sketch in text, which runs through FindTileBoxes and then TileBoxJoiner, as the joiner works on
 * the boxes the first step found. The same allowance of free tiles goes to both steps.
 */
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/TileBoxes.h"

namespace tumbra {
namespace {

/// Rows of tiles, `#` for a marked one.
using Sketch = std::vector<std::string_view>;

// The sketch needs at least one row, and its rows must be equally long, because the first one sets
// the width of the searched area.
std::vector<TileBox> BoxesOf(const Sketch& sketch, std::size_t most, int freeTiles) {
    const auto isMarked = [&](int column, int row) { return sketch[row][column] == '#'; };
    std::vector<TileBox> boxes;
    FindTileBoxes({0, 0, static_cast<int>(sketch[0].size()), static_cast<int>(sketch.size())}, isMarked,
                  freeTiles, boxes);
    TileBoxJoiner().Join(boxes, most, freeTiles);
    return boxes;
}

TEST(TileBoxes, CoverEveryMarkedTileInFewBoxesThatNeverOverlap) {
    struct Case {
        std::string_view name;
        Sketch sketch;
        std::size_t most;
        int freeTiles;
        std::size_t expected;
    };
    const std::vector<Case> cases{
        {"nothing", {"....", "...."}, 4, 0, 0},
        {"one block", {".##.", ".##.", "...."}, 4, 0, 1},
        {"two apart", {"##......##", "##......##"}, 4, 0, 2},
        {"two apart, at most one", {"##......##", "##......##"}, 1, 0, 1},
        // The run below the left box widens it cheaply; the next run then reaches into it.
        {"a widened box", {"######..####", "######..####", "##..######.."}, 4, 4, 1},
        {"a staircase", {"#.......", "##......", "###.....", "####....", "#####...", "######.."}, 2, 0, 2},
        {"scattered", {"#.#.#.#.#.", "..........", "#.#.#.#.#.", "..........", "#.#.#.#.#."}, 3, 0, 3},
    };
    for (const auto& [name, sketch, most, freeTiles, expected] : cases) {
        SCOPED_TRACE(name);
        const std::vector<TileBox> boxes = BoxesOf(sketch, most, freeTiles);
        EXPECT_EQ(boxes.size(), expected);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                EXPECT_FALSE(boxes[a].Overlaps(boxes[b])) << a << " and " << b;
            }
        }
        // Boxes may cover unmarked tiles, so just the marked ones are checked. The right and
        // bottom edges are exclusive: a box from 0 to 2 holds columns 0 and 1.
        for (int row = 0; row < static_cast<int>(sketch.size()); ++row) {
            for (int column = 0; column < static_cast<int>(sketch[row].size()); ++column) {
                if (sketch[row][column] != '#') continue;
                const bool isCovered = std::ranges::any_of(boxes, [&](const TileBox& box) {
                    return box.left <= column && column < box.right && box.top <= row && row < box.bottom;
                });
                EXPECT_TRUE(isCovered) << column << ", " << row;
            }
        }
    }
}

TEST(TileBoxes, JoinWhatCostsLittleMoreToDrawAsOne) {
    // The two blocks and the gap of two tiles between them, as one box.
    EXPECT_EQ(BoxesOf({"##.##", "##.##"}, 4, 2).size(), 1U);
    // Joining would add 1 × 2 = 2 unmarked tiles, more than the one allowed, and two boxes are
    // within the limit of four, so nothing forces a join.
    EXPECT_EQ(BoxesOf({"##.##", "##.##"}, 4, 1).size(), 2U);
}

}  // namespace
}  // namespace tumbra
