/*
 * Looks for moves through the gaps in a row, since a brick can slide just into a gap beside it.
 * `PickClearingMove` plays the candidates out on copies of the board until one fills a row.
 */
#include "core/hints/MoveSearch.h"

#include "core/board/BoardRules.h"

namespace tumbra {
namespace {

/// The moves into the empty cells from `begin` up to but not including `end`.
void AppendMovesIntoGap(const BoardMatrix& board, int row, int begin, int end,
                        std::vector<BlockMovementInfo>& moves) {
    // For a gap from column 2 up to 5, the brick ending at 2 gets the moves 3, 2 and 1, and the
    // one starting at 5 gets -3, -2 and -1. A wall has no brick to move, and touching bricks give
    // no moves.
    for (int steps = end - begin; steps > 0; --steps) {
        if (begin > 0) moves.push_back({board.At(row, begin - 1), steps, row, begin - 1});
        if (end < Constants::boardWidth) moves.push_back({board.At(row, end), -steps, row, end});
    }
}

}  // namespace

std::vector<BlockMovementInfo> CandidateMoves(const BoardMatrix& board) {
    std::vector<BlockMovementInfo> moves;
    // Stopping at the first empty row relies on the board being settled, with nothing above such a
    // row.
    for (int row = 0; row < Constants::boardHeight && !board.IsRowEmpty(row); ++row) {
        int gapBegin = 0;
        for (const PlacedBrick& brick : board.BricksInRow(row)) {
            AppendMovesIntoGap(board, row, gapBegin, brick.column, moves);
            gapBegin = brick.End();
        }
        AppendMovesIntoGap(board, row, gapBegin, Constants::boardWidth, moves);
    }
    return moves;
}

bool CompletesRow(BoardMatrix board, const BlockMovementInfo& move) {
    ShiftBrick(board, board.Find(move.id).value(), move.stepsCount);
    SettleBoard(board);
    for (int row = 0; row < Constants::boardHeight; ++row) {
        if (board.IsRowFull(row)) return true;
    }
    return false;
}

std::optional<BlockMovementInfo> PickClearingMove(const BoardMatrix& board, platform::Random& random) {
    std::vector<BlockMovementInfo> moves = CandidateMoves(board);
    while (!moves.empty()) {
        // Failed draws are removed, so the loop ends and the choice among clearing moves stays
        // even.
        const auto drawn = moves.begin() + random.Int(0, static_cast<int>(moves.size()));
        if (CompletesRow(board, *drawn)) return *drawn;
        moves.erase(drawn);
    }
    return std::nullopt;
}

}  // namespace tumbra
