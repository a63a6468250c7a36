#pragma once

// The rules of the board that need no scene.

#include <vector>

#include "boosters/chain/BlownNeighbor.h"
#include "core/state/BoardMatrix.h"
#include "core/state/BrickFeature.h"

namespace tumbra {

/// The free cells on each side of a brick.
struct MoveSpace {
    int left = 0;
    int right = 0;

    bool operator==(const MoveSpace&) const = default;
};

MoveSpace FreeCellsAround(const BoardMatrix& board, const PlacedBrick& brick);
/// The caller has made sure that the cells are free.
void ShiftBrick(BoardMatrix& board, PlacedBrick brick, int cells);
/// Moves everything up one row; the top row is lost.
void RaiseRows(BoardMatrix& board);

struct Fall {
    int brickId = 0;
    int rows = 0;
    int stagger = 0;  ///< How many lower rows have a falling brick.

    bool operator==(const Fall&) const = default;
};

/// Drops every brick as far as it can go, from the bottom up, which leaves nothing floating.
std::vector<Fall> SettleBoard(BoardMatrix& board);

/// The multiplier of the next full row: 1, 2, 4, 8, 12, 16 and so on from 0.
constexpr int NextComboMultiplier(int current) {
    if (current < 1) return 1;
    return current < 4 ? current * 2 : current + 4;
}

/// The bricks that a blast takes, in the order in which it reaches them.
using BlowingChain = std::vector<BlownNeighbor>;

bool IsInChain(const BlowingChain& chain, int brickId);
/// Adds a blowing brick, its neighbours and theirs where they are blowing bricks too; corners don't count as
/// touching. Adds nothing when the brick is in the chain already.
void GatherBlownBricks(const BoardMatrix& board, const BrickFeatures& features, const PlacedBrick& source,
                       BlowingChain& chain);

/// The colour id of which ordinary bricks cover the most cells; the lowest on a tie.
int DominantColorId(const BoardMatrix& board, const BrickFeatures& features);

/// The row that must hold a brick, or another one rises without a move.
int MinimumRow(int level, bool refillingAfterRevival);

}  // namespace tumbra
