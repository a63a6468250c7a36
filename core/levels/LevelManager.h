#pragma once

#include "core/tables/Levels.h"

namespace tumbra {

/// Runs a game's levels: it prepares and resets the game's state, picks the first level, moves on to the next
/// and restores a saved game.
class LevelManager {
public:
    static LevelManager& SingleInstance();

    /// Gives the starting game scene an empty board and its header.
    void LoadScene();
    /// Forgets the running game. Call it before the game scene is left for anything but a quit.
    void ResetScene();

    /// Reads the level table afresh and returns the level to start on. Throws `DataError` for an unsound
    /// table.
    LevelItem GetLevelItemToLoad();
    /// Makes a level current and builds its start rows. Where it lists no colours or bricks, the old ones
    /// stay.
    void LoadLevelData(const LevelItem& levelItem);
    /// Moves on by one level, never more, once the score has reached the target.
    void CheckLevelUp();
    /// Makes the next level current, or the last one again, and presents it.
    void LoadNextLevel();

    /// Takes up `GameData::SavedGameInProgress`; the brick objects are the board engine's to rebuild.
    void LoadSavedGame();
    void LoadNextVirtualRowData();

    /// A developer's check: logs the size of every level's brick set.
    void TestLevelDataIntegrity();
    /// The challenge level of that number, or the last one.
    ChLevelItem GetChLevelItemToLoad(int chLevelNo);
    void LoadLevelTargetData(const LevelItem& levelItem);

    // The tutorial.

    /// Places the hand that shows the first move.
    void StartTutorialAnimation();
    void DestroyTutorialAnimation();
    /// The tip about the next row.
    void ShowTutorialThirdStep();
    /// From here on the tutorial's game is an ordinary one.
    void EndTutorialLogically();

private:
    void UpdatePreviousLevelUpScore();
    /// A copy of the level, or of the table's last for null, that knows the score at which it begins.
    LevelItem HandOut(const LevelItem* level) const;

    /// The score at which the current level began.
    int previousLevelUpScore_ = 0;
};

}  // namespace tumbra
