#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace tumbra {

/// The flags of the running game and the rules on them: moves, due rows, danger and the end.
class GameLogic {
public:
    static GameLogic& SingleInstance();

    /// Applies a finished move, whose way the caller has checked.
    void ObjectDragged(int objectId, Vec3 oldObjectPosition, Vec3 newObjectPosition);
    /// Makes a row due when row `n` is empty.
    void CheckNthRow(int n);
    /// Ends the game when a brick stands in the top row, and returns `levelOver`.
    std::optional<bool> CheckLevelOver();
    bool CanReviveInThisGame() const;

    /// Updates the alarm when the height of the pile has changed. A challenge loses its top row instead.
    void ManageDangerZone();
    /// The highest row that holds a brick; 0 for an empty board too.
    int GetTopBlock() const;
    /// The bricks of the top three rows.
    std::vector<int> GetDangerZoneList() const;

    /// Gives the thawed bricks their normal state back.
    void ProcessFrozenBlocksFromQueue();

    /// For the log: every row from the top with an empty mode, row 0 with "lastRow", else nothing.
    std::string printMatrix(std::string_view mode) const;

    /// Unset while the game runs; false when the board is full, true when the clock ran out.
    std::optional<bool> levelOver;
    /// True while a granted revival refills the board; false once the offer was declined.
    std::optional<bool> isRevival;
    bool NewMoveMade_ForWinter = false;
    /// A new row is due.
    bool AllowCreateRow = false;
    /// As of the last danger check.
    int TopBlock = 0;
    /// Bricks that have thawed on screen and whose features still say frozen.
    std::deque<int> frozenBlockIdQueue;
};

}  // namespace tumbra
