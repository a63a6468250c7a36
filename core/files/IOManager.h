#pragma once

#include <optional>

namespace tumbra {

struct ChLevels;
struct GameBoosters;
struct GameInProgress;
struct Levels;
struct UserPref;

/// The game's only way to its files and tables. Every file is replaced atomically, and one that parses but
/// could not be played counts as unreadable.
class IOManager {
public:
    static IOManager& SingleInstance();

    /// An unreadable profile is restored from the backup, or made anew when that is unreadable too.
    std::optional<UserPref> GetUserPref();
    /// Keeps the previous file as the backup. `important` asks for a sync at once. A failure is logged,
    /// and gives false.
    bool SaveUserPref(const UserPref& userPref, bool important);

    /// An unreadable file is deleted.
    std::optional<GameBoosters> GetGameBooster();
    /// A failure is logged and gives false. The caller may go on: the next save writes the change.
    bool SaveGameBooster(const GameBoosters& gameBooster, bool important);

    /// Whether the running game was written; one that has ended never is.
    bool SaveGameProgress();
    std::optional<GameInProgress> LoadGameInProgress();
    /// Deletes the saved game.
    void ResetGameInProgress();
    /// Parks the running score of a Play game in the stored settings when it beats the theme's best.
    void UpdateHighScore();

    /// Nothing for a document of another kind; a missing or malformed table throws.
    std::optional<Levels> GetLevels();
    std::optional<ChLevels> GetChLevels();
    /// Applies the booster table's prices and refill times. A table that cannot be read, or lacks a kind,
    /// changes nothing; the fault is logged.
    GameBoosters& RefreshGameBoosterStaticData(GameBoosters& gameBoosters);
};

}  // namespace tumbra
