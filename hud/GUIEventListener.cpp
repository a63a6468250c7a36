/*
 * Turns button presses and callback messages into calls on the play loop, the clock, the tutorial,
 * the boosters and the extra-time offer. Describe registers handlers under text names, while
 * SendToHud works the other way and passes messages on to the object in ScriptObjectGameCenter.
 * The handlers look up the objects they work with at the time of the call, mostly through
 * SingletonManager. Pausing, unpausing and extra time meet in GUIManager::SetGameRunning. In the
 * extra-time flow a rewarded video leads to a second card, and the player's answer there either
 * ends the game or adds time and restarts the loop.
 */
#include "hud/GUIEventListener.h"

#include "boosters/use/BoosterEvent.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/GameLogic.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/levels/LevelManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "services/social/GameCenterUtil.h"
#include "services/sync/SyncRunner.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

/// The extra time: some seconds at once, and one more with each icon.
constexpr float kExtraSecondsAtOnce = 15;
// With one second from each icon, the full gift is 15 + 16 = 31 seconds, reached when the last
// icon has landed.
constexpr int kExtraTimeIcons = 16;
constexpr float kTipLeavingTime = 0.5f;

}  // namespace

TUMBRA_COMPONENT(GUIEventListener);

void GUIEventListener::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("TxtLevelUp", &GUIEventListener::TxtLevelUp)
        .Field("TxtLevelUpSubTextTitle", &GUIEventListener::TxtLevelUpSubTextTitle)
        .Field("ScriptObjectGameCenter", &GUIEventListener::ScriptObjectGameCenter);
    // Handlers are found by these strings. GUIManager sends the two tweenOn... messages by name
    // while it counts gems, so a renamed string has to change at the sender as well.
    type.Message("PauseGame", &GUIEventListener::PauseGame)
        .Message("GoHome", &GUIEventListener::GoHome)
        .Message("Tutorial_FirstModal_Continue", &GUIEventListener::Tutorial_FirstModal_Continue)
        .Message("Tutorial_AfterModal_Continue", &GUIEventListener::Tutorial_AfterModal_Continue)
        .Message("TutorialContinue_Clicked", &GUIEventListener::TutorialContinue_Clicked)
        .Message("TutorialEndThirdStep", &GUIEventListener::TutorialEndThirdStep)
        .Message("ExtraTimeWithVideoAgreed", &GUIEventListener::ExtraTimeWithVideoAgreed)
        .Message("ProceedToGameEnd", &GUIEventListener::ProceedToGameEnd)
        .Message("ProceedToGamePlayExtraTime", &GUIEventListener::ProceedToGamePlayExtraTime)
        .Message("tweenOnUpdateCallBackWriteBoostersGemsToGUI",
                 &GUIEventListener::tweenOnUpdateCallBackWriteBoostersGemsToGUI)
        .Message("tweenOnCompleteCallBackWriteBoostersGemsToGUI",
                 &GUIEventListener::tweenOnCompleteCallBackWriteBoostersGemsToGUI)
        .Message("OnFingerUp", &GUIEventListener::OnFingerUp);
}

Handle<GUIEventListener> GUIEventListener::Instance() {
    return SingletonManager::Instance().GuiEventListener();
}

void GUIEventListener::PauseGame() {
    // A game that has ended goes on to its revival offer or its game-over page, which a pause menu would only
    // hide; a revived board would even fill up behind it.
    if (GameLogic::SingleInstance().levelOver.has_value()) return;
    // The loop is stopped before the dialog goes up. This path does not pass through
    // CanvasManager::ShowPauseMenu, so no interstitial is offered here.
    GUIManager::SetGameRunning(false);
    UILoader::Instance().PushDialog(UIPrefabs::panelPauseGame);
}

void GUIEventListener::UnPauseGame() {
    Log::Info("Unpause Clicked");
    SingletonManager& scene = SingletonManager::Instance();
    // A game paused in its intro has yet to start.
    if (scene.CanvasManager()->IsIntroPending()) return;
    GUIManager::SetGameRunning(true);
}

void GUIEventListener::GoHome() {
    // The crash of a full board holds the play loop until the scene is left.
    Log::Info("GoHome_RemoveBoosterAnimation");
    AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeEnum::WaitType);
    Log::Info("GoHome_ResetScene");
    LeaveGame(SceneCommandEnum::LoadHomeScene);
    // The scene itself is loaded once this handler has run.
    Log::Info("GoHome_LoadScene");
}

void GUIEventListener::Tutorial_FirstModal_Continue() {
    GUIManager::SingleInstance().ShowTutorial1stStep();
}

void GUIEventListener::Tutorial_AfterModal_Continue() {
    // The back button's override goes first, so that it does not outlast the tutorial's card.
    BackButtonAction::SingleInstance().DeleteOverrideAction();
    LevelManager::SingleInstance().EndTutorialLogically();
}

void GUIEventListener::TutorialContinue_Clicked() {
    SingletonManager::Instance().CanvasManager()->HideTutorialLastMessage();
}

void GUIEventListener::TutorialEndThirdStep() {
    SingletonManager::Instance().Main()->CanvasTutorialSecondStep->SetActive(false);
    // Gives back the hold named TutorialCard and no other.
    SingletonManager::Instance().GameEngineTimeBased()->Release(ClockHold::TutorialCard);
}

void GUIEventListener::GameMessageImageContinue_Clicked(const std::string& messageType) {
    // Other message types end here, with neither a booster nor a log entry. WaitAndUseBooster
    // relies on this filter, since its last branch takes whatever is left to be "Blowing"; a new
    // type needs a change in both places.
    if (messageType != "Collector" && messageType != "Smasher" && messageType != "Blowing") return;
    StartRoutine(WaitAndUseBooster(messageType));
    QxAdjust::inst().LogDangerClick(messageType);
}

// The message type is taken by value because the routine goes on after its caller has returned,
// when a reference to the caller's string could be dangling.
Routine GUIEventListener::WaitAndUseBooster(std::string messageType) {
    Log::Info("WaitAndUseBooster clicked ..");
    co_await Seconds(kTipLeavingTime);
    // Looked up after the wait, so that no reference to the booster object is held across the
    // pause.
    BoosterEvent& boosters = *SingletonManager::Instance().BoosterEvent();
    if (messageType == "Collector") {
        boosters.UseCleanColors(true);
    } else if (messageType == "Smasher") {
        boosters.UseSmashBlocks(true);
    } else {
        boosters.UseElectricBooster(true);
    }
}

void GUIEventListener::ExtraTimeWithVideoAgreed() {
    Log::Info("ExtraTimeWithVideoAgreed running!!");
    const Handle<Object> watchButton = FindObject("BtnWatchAnAd");
    // Without the button there is nothing to lock, so the video is neither logged nor played.
    if (!watchButton) return;
    // Locked before the video is asked for, so that a second tap cannot start another; onClose
    // unlocks it.
    watchButton->Get<Button>().interactable = false;
    GameLog::SingleInstance().LogExtraTimeVideo(CurrentProfile().ShamanRank,
                                                GameData::SingleInstance().CurrentLevel);
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    // The player is a member because its callbacks come after this handler has returned. For the
    // same reason they capture copies of the handles instead of references to locals. The reward,
    // not the closing, opens the second step.
    extraTimeVideo_.Play({.onNoVideo = [canvas] { canvas->ShowExtraTimeProposal_NoVideo(); },
                          .onClose = [watchButton] { watchButton->Get<Button>().interactable = true; },
                          .onReward = [canvas] { canvas->ShowExtraTimeProposal2ndStep(); }});
}

void GUIEventListener::ProceedToGameEnd() {
    // The card is taken down before the game-over page opens, so the two do not overlap.
    GUIManager::SingleInstance().HideExtraTimeProposal();
    GUIManager::SingleInstance().ShowGameOverFull();
}

void GUIEventListener::ProceedToGamePlayExtraTime() {
    GUIManager::SingleInstance().HideExtraTimeProposal();
    GameEngineTimeBased& clock = *SingletonManager::Instance().GameEngineTimeBased();
    clock.ClearMidBoardCounter();
    // The time is added before the loop restarts, so that play does not resume on a clock that has
    // run out. From 0 the clock stands at 15 here, and the icons bring the rest while the game
    // runs.
    clock.AddTime(kExtraSecondsAtOnce);
    GUIManager::SingleInstance().PopExtraTimeIconAfterVideo(kExtraTimeIcons);
    GUIManager::SetGameRunning(true);
}

void GUIEventListener::tweenOnUpdateCallBackWriteBoostersGemsToGUI(int newValue) {
    SingletonManager::Instance().CanvasManager()->txtCurrentGems->text = std::to_string(newValue);
}

void GUIEventListener::tweenOnCompleteCallBackWriteBoostersGemsToGUI() {
    // Ends on the profile's balance, not on the count's last step. If the count was heading for
    // 120 and the balance has since dropped to 70, the counter shows 70.
    tweenOnUpdateCallBackWriteBoostersGemsToGUI(CurrentProfile().Gems);
}

void GUIEventListener::OnFingerUp() {
    const Handle<Main> main = SingletonManager::Instance().Main();
    // A finger may lift before a highlighter has been created, so both handles are tested.
    if (main && main->CreatedHighlighter) main->CreatedHighlighter->SetActive(false);
}

void GUIEventListener::OnPlayerConnectedSaveThisState() {
    printSocialID();
    // The qualifier picks the free function of the same name; without it this method would call
    // itself without end.
    tumbra::OnPlayerConnectedSaveThisState();
}

void GUIEventListener::printSocialID() {
    GameCenterUtil::printSocialID();
}

void SendToHud(std::string_view message, const std::any& argument) {
    const Handle<GUIEventListener> listener = GUIEventListener::Instance();
    // With no listener, or no object set in it, the message is dropped silently, so callers need
    // not check which scene they are in.
    if (listener && listener->ScriptObjectGameCenter)
        listener->ScriptObjectGameCenter->SendMessage(message, argument);
}

}  // namespace tumbra
