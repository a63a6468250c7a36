#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace tumbra {

struct SceneLoad;

/// The scene that every change of screen passes through. It starts the services once a run, asks for consent
/// where that is needed, and routes `GameData::CurrentSceneCommand` to the next scene. The router stops at a
/// dialog, and however that dialog is closed the loader goes on.
class LevelLoaderScreen : public Component {
public:
    static void Describe(Describer& type);

    /// The router.
    Routine LoadNextScene();
    bool checkRateConditions() const;
    /// Whether the consent dialog was shown.
    bool CheckConsentForGDPR();
    void btn_AcceptConsentClicked();

    /// Lets a new player pick a skin; that dialog then calls `SkinSelectedContinueTutorial`.
    void LoadTutorialSkinSelect();
    void SkinSelectedContinueTutorial();

    /// Starts the game-analytics service, as the first visit of a run does.
    static void InitGameAnalytics();

    /// Shows the consent dialog whatever the profile says.
    bool ForTest = false;
    /// The game backend's object, active only for a connected player.
    Handle<Object> gameSparksScript;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void performGeneralInitializations();
    void FollowCommand();
    void ShowRatePrompt();
    void BeginLoading(std::string_view scene);

    std::shared_ptr<SceneLoad> operation;
    /// The next update starts the router.
    bool loadingHome = false;
};

}  // namespace tumbra
