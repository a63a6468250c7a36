#pragma once

#include <vector>

#include "core/board/BoardRules.h"

namespace tumbra {

/// The gate for drags, and what can be dragged.
class FingerManager {
public:
    static FingerManager& SingleInstance();

    /// Whether a drag may begin now: the gate is open, the game runs and nothing is in motion.
    bool CanDrag() const;

    /// Throws when the brick is not on the board.
    MoveSpace getMoveSpace(int objectId) const;
    /// The bricks with a free cell beside them, row by row from the bottom.
    std::vector<int> getMovableBlocks() const;

    /// The play loop closes it in every running frame and reopens it on a settled board.
    bool AllowTap = false;
};

}  // namespace tumbra
