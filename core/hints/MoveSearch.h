#pragma once

// The search for moves on a settled board.

#include <optional>
#include <vector>

#include "core/state/BoardMatrix.h"
#include "platform/Random.h"

namespace tumbra {

/// One move of one brick.
struct BlockMovementInfo {
    int id = 0;
    /// Cells to the right; negative to the left.
    int stepsCount = 0;
    /// The brick's cell next to the gap.
    int row = 0;
    int column = 0;

    bool operator==(const BlockMovementInfo&) const = default;
};

/// Every possible move: gap by gap from the bottom left, the longest moves into a gap first.
std::vector<BlockMovementInfo> CandidateMoves(const BoardMatrix& board);

/// Whether a row is full once the move is made and everything has fallen.
bool CompletesRow(BoardMatrix board, const BlockMovementInfo& move);

/// One of the moves that complete a row, each as likely as the other; nothing when there is none.
std::optional<BlockMovementInfo> PickClearingMove(const BoardMatrix& board, platform::Random& random);

}  // namespace tumbra
