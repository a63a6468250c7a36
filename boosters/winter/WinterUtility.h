#pragma once

#include "core/state/BrickFeature.h"

namespace tumbra {

/// Decides when winter freezes a brick.
class WinterUtility {
public:
    static WinterUtility& Instance();

    /// True at most once a move: the likelier the higher the level, and never with a brick in the top row.
    bool DecideForFrozenBlock();
    /// Queues a snowball for the column of a random brick that can freeze.
    void FreezeOneBlock();

    static bool CanFreeze(const BrickFeature& feature);
};

}  // namespace tumbra
