#pragma once

#include <string_view>

#include "core/state/GameModeEnum.h"
#include "core/state/SceneCommand.h"

namespace tumbra {

namespace Scenes {
inline constexpr std::string_view kLoader = "LevelLoader";
inline constexpr std::string_view kHome = "Home";
inline constexpr std::string_view kGame = "LevelCommonScene";
inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kChallengeHome = "ChallengeHome";
inline constexpr std::string_view kChallengeLevel = "LevelCommonChallenge";
}  // namespace Scenes

/// How every screen is left: stores the command and, at the end of the frame, loads the loader, which routes
/// it.
void LoadThroughLoader(SceneCommandEnum command, CommandReferrer referrer = CommandReferrer::None);

/// Stops and forgets the running game, then leaves its scene through the loader.
void LeaveGame(SceneCommandEnum command, CommandReferrer referrer = CommandReferrer::None);

/// A game in that mode, outside any challenge.
void LoadGame(GameModeEnum mode);
void LoadTutorialGame();

/// Readies the game that comes before any menu, and returns whether there is one: the tutorial while it is
/// owed or asked for, else the unfinished game.
bool PreparePendingGame();

}  // namespace tumbra
