#pragma once

#include <optional>
#include <string>

#include "tools/drive/Driver.h"

namespace tumbra {

/// What is wrong with the game now, if anything: an error that the engine caught, a marker text on screen,
/// a negative balance or count, or, with `boardHasSettled`, a board that disagrees with its objects. Only a
/// board that has just settled is checked, since the bricks of one that waits fidget.
std::optional<std::string> FindFault(const Driver& driver, bool boardHasSettled);

/// Whether the board of a game that is still on waits for a move, even behind a dialog.
bool HasSettledBoard();
/// Whether the board of a game that is still on is on the move.
bool HasBusyBoard();
/// Whether the player can move a brick of a game that is still on.
bool IsPlayable();
/// Whether the running game has ended.
bool IsLevelOver();

}  // namespace tumbra
