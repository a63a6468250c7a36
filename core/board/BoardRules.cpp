/*
 * Pure calculations on a `BoardMatrix`, in which row 0 is the bottom and a cell holds a brick's
 * id, or 0 when it's free. `CountFree` is the base of both sideways room and falling.
 * `SpreadBlast` collects chains by walking from one blowing brick to the next. The functions that
 * change anything work only on the matrix or the chain handed to them and touch no objects, so
 * showing the result is up to the caller.
 */
#include "core/board/BoardRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tumbra {
namespace {

constexpr int kHighestMinimumRow = 5;
constexpr int kRevivalMinimumRow = 6;

// Walks from the given cell in the direction of `step` and stops at the first brick or at the
// edge. `Contains` is tested before `At`, so a start outside the board gives 0.
int CountFree(const BoardMatrix& board, int row, int column, int step) {
    int count = 0;
    for (; BoardMatrix::Contains(row, column) && board.At(row, column) == 0; column += step) {
        ++count;
    }
    return count;
}

// Counting starts at the brick's own left column, so a run at least as long as the brick means
// that its whole footprint is free. A brick in row 3 with rows 2 and 1 free below it and row 0
// blocked gives 2.
int FreeRowsBelow(const BoardMatrix& board, const PlacedBrick& brick) {
    int row = brick.row;
    while (row > 0 && CountFree(board, row - 1, brick.column, 1) >= brick.Width()) {
        --row;
    }
    return brick.row - row;
}

void SpreadBlast(const BoardMatrix& board, const BrickFeatures& features, const PlacedBrick& source, int tier,
                 BlowingChain& chain) {
    for (int row = source.row - 1; row <= source.row + 1; ++row) {
        // Only the brick's own row reaches one cell further, which leaves the corners out. A
        // source in columns 2 and 3 checks 2 to 3 above and below, and 1 to 4 beside itself.
        const int reach = row == source.row ? 1 : 0;
        for (int column = source.column - reach; column < source.End() + reach; ++column) {
            const int id = BoardMatrix::Contains(row, column) ? board.At(row, column) : 0;
            if (id == 0 || IsInChain(chain, id)) continue;

            const auto feature = features.find(id);
            const auto type = feature != features.end() ? feature->second.BrickType : BrickTypeEnum::Normal;
            // Entered before the recursion, or two blowing neighbours would call each other
            // without end. Row and column are those of the cell touched first, which needn't be
            // the brick's left end.
            chain.emplace_back(tier, type, id, row, column, source.id);
            if (type == BrickTypeEnum::Blowing)
                SpreadBlast(board, features, *board.Find(id), tier + 1, chain);
        }
    }
}

}  // namespace

MoveSpace FreeCellsAround(const BoardMatrix& board, const PlacedBrick& brick) {
    return {CountFree(board, brick.row, brick.column - 1, -1), CountFree(board, brick.row, brick.End(), 1)};
}

void ShiftBrick(BoardMatrix& board, PlacedBrick brick, int cells) {
    // The old cells are cleared first because they may overlap the new ones: a brick of width 3
    // that moves by 1 keeps two of them. Negative `cells` move it to the left.
    board.Remove(brick.id);
    brick.column += cells;
    board.Place(brick);
}

void RaiseRows(BoardMatrix& board) {
    std::shift_right(board.rows.begin(), board.rows.end(), 1);
    // The shift doesn't empty the bottom row, so that is done here.
    board.rows.front() = {};
}

std::vector<Fall> SettleBoard(BoardMatrix& board) {
    std::vector<Fall> falls;
    int stagger = -1;
    int lastRow = -1;
    for (const PlacedBrick& brick : board.Bricks()) {
        const int rows = FreeRowsBelow(board, brick);
        if (rows == 0) continue;
        board.Remove(brick.id);
        // Placed at once, so that bricks further up settle against the new position and can use
        // the cells left behind.
        board.Place({brick.id, brick.row - rows, brick.column});
        // Rises only when the falling brick comes from another row than the last one: falls from
        // rows 1, 1 and 3 get 0, 0 and 1.
        if (std::exchange(lastRow, brick.row) != brick.row) ++stagger;
        falls.push_back({brick.id, rows, stagger});
    }
    return falls;
}

bool IsInChain(const BlowingChain& chain, int brickId) {
    return std::ranges::find(chain, brickId, &BlownNeighbor::BrickId) != chain.end();
}

void GatherBlownBricks(const BoardMatrix& board, const BrickFeatures& features, const PlacedBrick& source,
                       BlowingChain& chain) {
    if (IsInChain(chain, source.id)) return;
    // The source and its direct neighbours share tier 1; the neighbours of a blowing neighbour get
    // tier 2. Bricks from earlier calls on the same chain aren't entered again.
    chain.emplace_back(1, BrickTypeEnum::Blowing, source.id, source.row, source.column, source.id);
    SpreadBlast(board, features, source, 1, chain);
}

// Needs a feature for every brick, since `at` throws otherwise. Without any ordinary brick all
// sums are 0 and the result is id 0.
int DominantColorId(const BoardMatrix& board, const BrickFeatures& features) {
    std::array<int, Constants::kColorCount> cells{};
    for (const PlacedBrick& brick : board.Bricks()) {
        const BrickFeature& feature = features.at(brick.id);
        if (feature.BrickType == BrickTypeEnum::Normal) cells.at(feature.BrickColorId) += brick.Width();
    }
    return static_cast<int>(std::ranges::max_element(cells) - cells.begin());
}

int MinimumRow(int level, bool refillingAfterRevival) {
    // Level 0 gives 1, level 3 gives 3 and level 9 gives 5; after a revival the level doesn't
    // count.
    return refillingAfterRevival ? kRevivalMinimumRow : std::clamp(level, 1, kHighestMinimumRow);
}

}  // namespace tumbra
