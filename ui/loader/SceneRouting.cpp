/*
 * Passes scene changes to the loader by way of `GameData`: `LoadThroughLoader` stores the command,
 * and the functions that leave or start a game set their state first and end in it.
 * `PreparePendingGame` runs on the other side, when the loader has no command to follow.
 */
#include "ui/loader/SceneRouting.h"

#include "core/files/IOManager.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/scene/Scene.h"
#include "services/events/GameLog.h"

namespace tumbra {

void LoadThroughLoader(SceneCommandEnum command, CommandReferrer referrer) {
    GameData::SingleInstance().CurrentSceneCommand =
        SceneCommand{.Command = command, .commandReferrer = referrer};
    Scene::Load(Scenes::kLoader);
}

void LeaveGame(SceneCommandEnum command, CommandReferrer referrer) {
    Time::SetScale(1);
    // The play loop has the rest of this frame, and no level left to play.
    GameData::SingleInstance().GameCanRun = false;
    LevelManager::SingleInstance().ResetScene();
    LoadThroughLoader(command, referrer);
}

void LoadGame(GameModeEnum mode) {
    GameData& data = GameData::SingleInstance();
    data.CurrentChallengeData.reset();
    data.GameMode = mode;
    LoadThroughLoader(SceneCommandEnum::LoadGameSingle);
}

void LoadTutorialGame() {
    // `LoadGame` leaves this flag alone, so it reaches the game.
    GameData::SingleInstance().TutorialMode = true;
    LoadGame(GameModeEnum::Normal);
}

bool PreparePendingGame() {
    GameData& data = GameData::SingleInstance();
    // A flag that is already set asks for the tutorial again even after it was played, and the
    // saved game is then not read.
    if (!data.CurrentUserPref.TutorialPlayed || data.TutorialMode) {
        GameLog::SingleInstance().LogTutorialStarted();
        data.TutorialMode = true;
    } else {
        data.SavedGameInProgress = IOManager::SingleInstance().LoadGameInProgress();
        // With no saved game, `GameMode` stays as it was.
        if (!data.SavedGameInProgress) return false;
    }
    data.GameMode = GameModeEnum::Normal;
    return true;
}

}  // namespace tumbra
