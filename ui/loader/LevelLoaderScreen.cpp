/*
 * Drives the loader scene: `OnStart` prepares it and sets `loadingHome`, `OnUpdate` turns that
 * flag into one run of `LoadNextScene`, and that routine lets `FollowCommand` pick a scene and
 * waits for its load. The input is the command in `GameData`, which outlives the scene. A dialog
 * ends the routine early; closing the consent dialog sets the flag again, while an answer to the
 * rating prompt loads the whole scene anew.
 */
#include "ui/loader/LevelLoaderScreen.h"

#include <utility>

#include "core/state/GameData.h"
#include "core/util/DelayExecute.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "progression/skins/SkinSelect.h"
#include "progression/themes/WinterRules.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "services/social/SocialLibrary.h"
#include "services/sync/SyncManager.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/loader/DialogPolicyUpdate.h"
#include "ui/loader/LoaderRules.h"
#include "ui/loader/SceneRouting.h"
#include "ui/settings/Switches.h"

namespace tumbra {
namespace {

constexpr int kFrameRate = 60;
constexpr int kLaunchFrameRate = 30;
/// The first frames of a run are left to the services.
constexpr int kLaunchFrames = 5;
constexpr float kOpenAddressDelay = 0.1f;
constexpr float kQuitDelay = 9.8f;

// Kept outside the component, because each visit creates a new loader and the flag has to last for
// the run.
struct Launch {
    bool isFirstTimeStart = true;
};

void FBInit() {
    StartSocialLibrary([] {
        // The token is read only once the library has started. Without one, `SyncManager` is told
        // nothing.
        const auto token = Service<platform::SocialLogin>().CurrentToken();
        if (token) SyncManager::instance().OnFacebookId(token->userId);
    });
}

void StartServices() {
    // `OnCreate` has already asked for 60, so this lowers the rate for the first visit. The next
    // visit's `OnCreate` raises it again.
    Time::SetTargetFrameRate(kLaunchFrameRate);
    LevelLoaderScreen::InitGameAnalytics();
    FBInit();
    GameLog::SingleInstance().AnalyticsInit();
}

/// Two stored settings that the game never writes: an address to open, and an order to quit.
void ObeyOutsideRequests() {
    const std::string address = StoredSettings::GetString("qURL");
    if (IsWebOrStoreAddress(address)) {
        // The address is captured by copy, since the call runs after this function has returned.
        DelayExecute::ExecuteAfter([address] { Service<platform::Device>().OpenUrl(address); },
                                   kOpenAddressDelay);
    } else if (!address.empty()) {
        Log::Warning("The stored address is neither a web nor a store address, and stays closed");
    }
    if (StoredSettings::GetInt("qSET") != 0) DelayExecute::ExecuteAfter(App::Quit, kQuitDelay);
}

/// Where a launch leads: to the tutorial, to the unfinished game, or home.
SceneCommandEnum ChooseFirstCommand(const GameData& data) {
    // This call also sets `TutorialMode`, the saved game and the game mode, so it has to come
    // before the flag is read below.
    if (!PreparePendingGame()) {
        Log::Info("====  go to home");
        return SceneCommandEnum::LoadHomeScene;
    }
    if (!data.TutorialMode) Log::Info("==== have unfinished game  go to game directly");
    return SceneCommandEnum::LoadGameSingle;
}

}  // namespace

TUMBRA_COMPONENT(LevelLoaderScreen);

void LevelLoaderScreen::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("ForTest", &LevelLoaderScreen::ForTest)
        .Field("gameSparksScript", &LevelLoaderScreen::gameSparksScript);
}

void LevelLoaderScreen::InitGameAnalytics() {
    Log::Info("Starting the game analytics");
    Service<platform::Metrics>().Start();
}

void LevelLoaderScreen::OnCreate() {
    Time::SetTargetFrameRate(kFrameRate);
}

void LevelLoaderScreen::OnStart() {
    loadingHome = true;
    performGeneralInitializations();
    ObeyOutsideRequests();
}

void LevelLoaderScreen::OnUpdate() {
    // The frame count belongs to the run, not to the visit: at launch frame 6 is the first that
    // may route, while later visits needn't wait.
    if (!loadingHome || Time::FrameCount() <= kLaunchFrames) return;
    Log::Info("--- Time: {}", Time::RealNow());
    // Cleared before the routine starts, so one request starts one routine and a closing dialog
    // can ask for another.
    loadingHome = false;
    StartRoutine(LoadNextScene());
}

// Runs from `OnStart`, so a consent dialog is already up when the router first looks for one.
void LevelLoaderScreen::performGeneralInitializations() {
    // Reads and clears the flag in one step, so later visits skip the services but still do the
    // rest.
    if (std::exchange(Single<Launch>().isFirstTimeStart, false)) StartServices();
    CheckConsentForGDPR();
    ApplySwitches();
    gameSparksScript->SetActive(CurrentProfile().FacebookConnected);
}

bool LevelLoaderScreen::CheckConsentForGDPR() {
    if (!ForTest && !NeedsConsent(CurrentProfile())) return false;
    // The hide action covers a close without acceptance. The profile is then unchanged, so a
    // player who owes consent is asked again on the next visit.
    DialogPolicyUpdate::Push(*this, [this] { btn_AcceptConsentClicked(); }).SetOnHideCompleteAction([this] {
        loadingHome = true;
    });
    return true;
}

void LevelLoaderScreen::btn_AcceptConsentClicked() {
    // Ends the -1 state that `NeedsConsent` looks for, and is saved before the router goes on.
    CurrentProfile().consentGiven = 1;
    CurrentProfile().consentInformationReportedToMopub = 0;
    SaveProfile();
    loadingHome = true;
}

Routine LevelLoaderScreen::LoadNextScene() {
    // Cleared first, so that a null after `FollowCommand` means that this pass started no load.
    operation = nullptr;
    Log::Info("ScreenLoader In Progress");
    // Leaves before the command is touched, so the pass that follows the dialog finds it as it
    // was.
    if (UILoader::Instance().HasDialogShowing()) co_return;

    GameData& data = GameData::SingleInstance();
    // A command left by another screen wins. Only a visit without one, such as a launch, chooses
    // for itself.
    if (!data.CurrentSceneCommand) data.CurrentSceneCommand = SceneCommand{ChooseFirstCommand(data)};
    FollowCommand();
    // This is the way out when the rating prompt was shown instead of a scene.
    if (!operation) co_return;

    // The new scene is held back while it loads. Progress is checked once a frame, and the scene
    // may take over only after it reaches `kReady`.
    operation->allowActivation = false;
    while (operation->progress < SceneLoad::kReady) {
        co_await NextFrame();
    }
    operation->allowActivation = true;
}

// Routes that break out of the switch reach the reset at the end; those that return keep the
// command stored.
void LevelLoaderScreen::FollowCommand() {
    GameData& data = GameData::SingleInstance();
    switch (data.CurrentSceneCommand->Command) {
        case SceneCommandEnum::LoadGameSingle:
            // The command waits for the visit that follows the prompt.
            if (checkRateConditions()) return ShowRatePrompt();
            Log::Info("====  go to game");
            data.GameChallengeMode = false;
            BeginLoading(Scenes::kGame);
            break;
        case SceneCommandEnum::LoadChallengeHome:
            // The command stays stored with its kind set to `None`, and the return skips the
            // reset. If it is still there on the next visit, the router goes home instead of
            // choosing a first command.
            data.CurrentSceneCommand->Command = SceneCommandEnum::None;
            return BeginLoading(Scenes::kChallengeHome);
        case SceneCommandEnum::LoadGameChallenge:
            data.GameOverActive = false;
            BeginLoading(Scenes::kGame);
            break;
        case SceneCommandEnum::LoadSettings:
            BeginLoading(Scenes::kSettings);
            break;
        case SceneCommandEnum::LoadLevelChallenge:
            data.GameChallengeMode = true;
            data.GameChallengeLevel = 1;
            BeginLoading(Scenes::kChallengeLevel);
            break;
        case SceneCommandEnum::LoadHomeScene:
        // A command without a route must not strand the player here.
        case SceneCommandEnum::None:
        case SceneCommandEnum::LoadChallengeScene:
            BeginLoading(Scenes::kHome);
            break;
    }
    // A used command must not be followed twice; the next visit without a new one falls back to
    // `ChooseFirstCommand`.
    data.CurrentSceneCommand.reset();
}

void LevelLoaderScreen::BeginLoading(std::string_view scene) {
    // Every game is loaded here, however it was started.
    if (scene == Scenes::kGame) LeaveWinterWhileLocked();
    operation = Scene::LoadInBackground(scene);
    if (scene == Scenes::kHome) QxAdjust::inst().SetScene(QxAdjust::SceneName::HOME);
    if (scene == Scenes::kGame) QxAdjust::inst().SetScene(QxAdjust::SceneName::IN_GAME);
}

bool LevelLoaderScreen::checkRateConditions() const {
    const GameData& data = GameData::SingleInstance();
    // `LoadGame` passes no referrer, so a game started that way is never held up by the prompt.
    return data.CurrentSceneCommand && data.CurrentSceneCommand->commandReferrer != CommandReferrer::None &&
           IsRatePromptDue(data.CurrentUserPref, data.GameNoOfSession, Time::LocalDate());
}

void LevelLoaderScreen::ShowRatePrompt() {
    // The time is saved when the prompt appears, not when it is answered, so leaving the app with
    // the prompt open still starts the pause that `IsRatePromptDue` measures.
    CurrentProfile().RateAppLastShowed = Time::LocalDate();
    SaveProfile();
    UILoader::Instance().PushDialog(UIPrefabs::panelRate);
    GameLog::SingleInstance().LogRateWindowShow();
}

void LevelLoaderScreen::LoadTutorialSkinSelect() {
    // A second call while the dialog is up does nothing, so dialogs don't pile up and the start is
    // logged once.
    if (UILoader::Instance().HasDialogShowing()) return;
    GameData::SingleInstance().CurrentSceneCommand = SceneCommand{SceneCommandEnum::LoadGameSingle};
    Log::Info("---- LoadTutorialSkinSelect running");
    // The dialog is given this loader's object, through which it can report the chosen skin. If no
    // dialog comes back, only this step is skipped.
    if (const Handle<Object> dialog = UILoader::Instance().PushDialog(UIPrefabs::panelTutorialSkinSelect))
        dialog->Get<SkinSelectTutorial>().LevelLoaderReference = Owner();
    GameLog::SingleInstance().LogTutorialStarted();
    BackButtonAction::SingleInstance().DeleteOverrideAction();
}

void LevelLoaderScreen::SkinSelectedContinueTutorial() {
    GameData& data = GameData::SingleInstance();
    data.GameMode = GameModeEnum::Normal;
    data.TutorialMode = true;
    data.GameChallengeMode = false;
    // The game is loaded directly here, without `FollowCommand`, so the command stored by
    // `LoadTutorialSkinSelect` has to be dropped or the next visit would follow it.
    data.CurrentSceneCommand.reset();
    BeginLoading(Scenes::kGame);
}

}  // namespace tumbra
