#pragma once

#include <cstdint>

#include "platform/Random.h"
#include "tools/drive/Driver.h"

namespace tumbra {

/// Plays normal games by real drags, one after the other. It backs out of any dialog that comes up.
class BoardPlayer {
public:
    /// Of a hundred moves, `skill` clear a row where one can be cleared.
    BoardPlayer(Driver& driver, std::uint64_t seed, int skill)
        : driver_(driver), random_(seed), skill_(skill) {}

    /// Runs frames, and starts a new game where need be, until there is a move to make. Throws `DriveError`
    /// when the board stays busy.
    void AwaitTurn();
    /// Only after `AwaitTurn`.
    void Move();

    int Games() const { return games_; }

private:
    bool NeedsNewGame() const;

    Driver& driver_;
    platform::Random random_;
    int skill_;
    int games_ = 0;
};

}  // namespace tumbra
