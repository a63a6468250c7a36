#pragma once

#include <optional>

namespace tumbra {

/// How a finished game stands against the best of its mode and theme.
struct GameResult {
    int score = 0;
    /// The best before this game; none in Move Mode, which keeps no best.
    std::optional<int> best;
    /// The score beat that best and is stored in its place. Nothing else may call a result a new best.
    bool newBest = false;
};

}  // namespace tumbra
