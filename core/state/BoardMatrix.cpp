/*
 * Reads bricks out of the grid of ids and writes them back. No list of bricks is kept: a brick is
 * a run of equal ids in one row, and its width comes from the id, so two bricks must never share
 * an id.
 */
#include "core/state/BoardMatrix.h"

#include <algorithm>

namespace tumbra {
namespace {

void AppendBricks(const BoardMatrix& board, int row, std::vector<PlacedBrick>& bricks) {
    int previous = 0;
    for (int column = 0; column < Constants::boardWidth; ++column) {
        const int id = board.At(row, column);
        // A brick is reported at its first cell only: the row 0 6 6 3 3 3 0 0 gives brick 6 at
        // column 1 and brick 3 at column 3.
        if (id != 0 && id != previous) bricks.push_back({id, row, column});
        previous = id;
    }
}

}  // namespace

bool BoardMatrix::IsRowEmpty(int row) const {
    return RowAt(row) == Row{};
}

bool BoardMatrix::IsRowFull(int row) const {
    const Row& cells = RowAt(row);
    return std::find(cells.begin(), cells.end(), 0) == cells.end();
}

std::vector<PlacedBrick> BoardMatrix::BricksInRow(int row) const {
    std::vector<PlacedBrick> bricks;
    AppendBricks(*this, row, bricks);
    return bricks;
}

std::vector<PlacedBrick> BoardMatrix::Bricks() const {
    std::vector<PlacedBrick> bricks;
    for (int row = 0; row < Constants::boardHeight; ++row) {
        AppendBricks(*this, row, bricks);
    }
    return bricks;
}

std::optional<PlacedBrick> BoardMatrix::Find(int id) const {
    // 0 marks an empty cell, so without this the search would report the first gap as a brick.
    if (id == 0) return std::nullopt;
    for (int row = 0; row < Constants::boardHeight; ++row) {
        for (int column = 0; column < Constants::boardWidth; ++column) {
            if (At(row, column) == id) return PlacedBrick{id, row, column};
        }
    }
    return std::nullopt;
}

void BoardMatrix::Place(const PlacedBrick& brick) {
    for (int column = brick.column; column < brick.End(); ++column) {
        At(brick.row, column) = brick.id;
    }
}

void BoardMatrix::Remove(int id) {
    for (Row& row : rows) {
        std::replace(row.begin(), row.end(), id, 0);
    }
}

}  // namespace tumbra
