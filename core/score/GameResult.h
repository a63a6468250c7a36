#pragma once

#include <optional>

namespace tumbra {

/// How a finished game stands against the best of its mode and theme.
struct GameResult {
    int score = 0;
    /// The best before this game; none in Move Mode, which keeps no best.
    std::optional<int> best;
    /// The score beat that best and is stored in its place. Nothing else may call a result a new best: a Time
    /// Rush game in winter is measured against the timed best but never replaces it.
    bool newBest = false;

    /// The best as it stands after this game.
    std::optional<int> BestNow() const { return newBest ? std::optional(score) : best; }
};

}  // namespace tumbra
