#include "ui/loader/SceneRouting.h"

#include "core/state/GameData.h"
#include "engine/scene/Scene.h"

namespace tumbra {

void LoadThroughLoader(SceneCommandEnum command, CommandReferrer referrer) {
    GameData::SingleInstance().CurrentSceneCommand =
        SceneCommand{.Command = command, .commandReferrer = referrer};
    Scene::Load(Scenes::kLoader);
}

void LoadGame(GameModeEnum mode) {
    GameData& data = GameData::SingleInstance();
    data.CurrentChallengeData.reset();
    data.GameMode = mode;
    LoadThroughLoader(SceneCommandEnum::LoadGameSingle);
}

void LoadTutorialGame() {
    GameData::SingleInstance().TutorialMode = true;
    LoadGame(GameModeEnum::Normal);
}

}  // namespace tumbra
