/*
 * Runs the pause dialog: it slides the panel in and out, shows the sound and vibration switches,
 * and asks before the game is restarted, ended or left. A click on one of those buttons goes to
 * `ShowConfirmation`, which binds the confirm button to the handler for the named action. Restart
 * and exit then share `GiveUpGame`, which logs the end, resets the saved game and leaves through
 * `LeaveFor`. The tutorial uses `LeaveFor` alone, and ending a challenge stays in the scene. The
 * switches keep no state here; their icons are drawn from the profile.
 */
#include "ui/pause/PauseMenu.h"

#include <map>

#include "core/SingletonManager.h"
#include "core/files/IOManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/levels/LevelManager.h"
#include "core/play/Main.h"
#include "core/score/ScoreManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/sound/Mixer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "platform/Configuration.h"
#include "platform/Web.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/Kov_AdsManage.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"
#include "ui/settings/Switches.h"

namespace tumbra {
namespace {

// Horizontal anchored positions of the sliding panel: it waits at 850 and comes to rest at 50.
constexpr float kOffScreenX = 850;
constexpr float kRestingX = 50;
constexpr float kSlideSeconds = 0.25f;
constexpr const char* kSlideTween = "PauseMenuSlide";
constexpr float kChallengeEndDelay = 0.5f;

}  // namespace

TUMBRA_COMPONENT(PauseMenu);

void PauseMenu::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("pnlAreYouSureOverlay", &PauseMenu::pnlAreYouSureOverlay)
        .Field("txtAreYouSureText", &PauseMenu::txtAreYouSureText)
        .Field("btnConfirmButton", &PauseMenu::btnConfirmButton)
        .Field("txtConfirmButton", &PauseMenu::txtConfirmButton)
        .Field("btnCancelButton", &PauseMenu::btnCancelButton)
        .Field("txtRestartButton", &PauseMenu::txtRestartButton)
        .Field("txtHighScore", &PauseMenu::txtHighScore)
        .Field("txtApplicationVersion", &PauseMenu::txtApplicationVersion)
        .Field("btnMusicOnOff", &PauseMenu::btnMusicOnOff)
        .Field("btnSoundFxOnOff", &PauseMenu::btnSoundFxOnOff)
        .Field("btnVibrationOnOff", &PauseMenu::btnVibrationOnOff)
        .Field("spriteMusicOn", &PauseMenu::spriteMusicOn)
        .Field("spriteMusicOff", &PauseMenu::spriteMusicOff)
        .Field("spriteSoundFxOn", &PauseMenu::spriteSoundFxOn)
        .Field("spriteSoundFxOff", &PauseMenu::spriteSoundFxOff)
        .Field("spriteVibrationOn", &PauseMenu::spriteVibrationOn)
        .Field("spriteVibrationOff", &PauseMenu::spriteVibrationOff);
    type.Message("btnRestartClicked", &PauseMenu::btnRestartClicked)
        .Message("btnExitClicked", &PauseMenu::btnExitClicked)
        .Message("PlayTutorial", &PauseMenu::PlayTutorial)
        .Message("TurnMusic_Clicked", &PauseMenu::TurnMusic_Clicked)
        .Message("TurnSound_Clicked", &PauseMenu::TurnSound_Clicked)
        .Message("VibrationButtonToggle", &PauseMenu::VibrationButtonToggle)
        .Message("SupportClicked", &PauseMenu::SupportClicked)
        .Message("SaveGameClicked", &PauseMenu::SaveGameClicked)
        .Message("LoadGameClicked", &PauseMenu::LoadGameClicked);
}

void PauseMenu::OnStart() {
    const GameData& data = GameData::SingleInstance();
    // The normal mode shows the high score of the theme; every other mode shows the timed high
    // score from the profile.
    txtHighScore->text = std::to_string(data.GameMode == GameModeEnum::Normal
                                            ? ScoreManager::SingleInstance().GetHighScoreOfTheme()
                                            : CurrentProfile().UserTimedHighScore);
    txtApplicationVersion->text = Service<platform::Configuration>().Get("app.version");
    // With a challenge running the same button ends the game instead of restarting it.
    // `btnRestartClicked` makes the same distinction, so the label and the question have to change
    // together.
    txtRestartButton->text = Localized(data.CurrentChallengeData ? "btn_PauseEndGame" : "btn_PauseRestart");
    ShowSwitches();
}

void PauseMenu::MoveAnimationIn() {
    // The clock is held when the panel has arrived, not when the slide begins.
    Slide(kOffScreenX, kRestingX, Ease::OutBack, [this] { HoldGameClock(Owner()); });
}

void PauseMenu::MoveAnimationOut() {
    // The reverse order of the way in: the clock is released and the dialog closed only after the
    // panel has left.
    Slide(kRestingX, kOffScreenX, Ease::InBack, [this] {
        ReleaseGameClock(Owner());
        HideAndCleanUp();
    });
}

void PauseMenu::Slide(float fromX, float toX, Ease ease, std::function<void()> then) {
    // Opening and closing share one tween name, so a new slide ends the one still running and the
    // two never pull the panel in different directions.
    tween::StopNamed(Owner(), kSlideTween);
    tween::Value(Owner(), fromX, toX,
                 [this](float x) {
                     // The vertical position is set to 0 on every step, so any other height given
                     // to the panel is lost.
                     animationPart->SetAnchoredPosition({x, 0});
                 },
                 {.time = kSlideSeconds, .ease = ease, .name = kSlideTween, .onComplete = std::move(then)});
}

// Closes the dialog first and unpauses the game last. Both the end of the slide and `LeaveFor`
// come through here, so the click sounds on either way.
void PauseMenu::HideAndCleanUp() {
    SoundTrigger::Instance().PlayButtonClick();
    Dialog::HideAndCleanUp();
    SingletonManager::Instance().GuiEventListener()->UnPauseGame();
}

// Reads the profile afresh, so it has to be called after each switch; the functions that change a
// switch do not touch these icons.
void PauseMenu::ShowSwitches() {
    const UserPref& profile = CurrentProfile();
    btnMusicOnOff->picture = profile.MusicOn ? spriteMusicOn : spriteMusicOff;
    btnSoundFxOnOff->picture = profile.SoundFXOn ? spriteSoundFxOn : spriteSoundFxOff;
    btnVibrationOnOff->picture = profile.VibrationOn ? spriteVibrationOn : spriteVibrationOff;
}

void PauseMenu::TurnMusic_Clicked() {
    SoundTrigger::Instance().PlayButtonClick();
    SwitchMusic(!CurrentProfile().MusicOn);
    ShowSwitches();
}

void PauseMenu::TurnSound_Clicked() {
    SwitchSoundFx(!CurrentProfile().SoundFXOn);
    // Read after the switch, so the click is played only when the effects have just come on.
    // Switching them off stays silent.
    if (CurrentProfile().SoundFXOn) SoundTrigger::Instance().PlayButtonClick();
    // Logs the muted state, not the switch: turning the effects on gives "False".
    Log::Info("TurnSound_Clicked toggle: {}", Mixer::AreEffectsMuted() ? "True" : "False");
    ShowSwitches();
}

void PauseMenu::VibrationButtonToggle() {
    ToggleVibration();
    ShowSwitches();
}

void PauseMenu::SupportClicked() {
    SoundTrigger::Instance().PlayButtonClick();
}

std::string PauseMenu::MyEscapeURL(std::string_view url) {
    return platform::EscapeUrl(url);
}

void PauseMenu::SaveGameClicked() {
    IOManager::SingleInstance().SaveGameProgress();
}

void PauseMenu::LoadGameClicked() {
    IOManager::SingleInstance().LoadGameInProgress();
}

void PauseMenu::btnRestartClicked() {
    const std::optional<ChallengeData>& challenge = GameData::SingleInstance().CurrentChallengeData;
    if (!challenge)
        return ShowConfirmation(Localized("txt_PauseAskRestart"), "Restart", Localized("btn_PauseRestart"));
    // `CreateChallengeOnGameEnd` changes only the question. The action and the button's label are
    // the same for both kinds of challenge.
    ShowConfirmation(
        Localized(challenge->CreateChallengeOnGameEnd ? "txt_PauseAskEnd" : "txt_PauseAskEndAndSend"),
        "End Game", Localized("btn_PauseEndGame"));
}

void PauseMenu::btnExitClicked() {
    const std::optional<ChallengeData>& challenge = GameData::SingleInstance().CurrentChallengeData;
    // Only a challenge without `CreateChallengeOnGameEnd` gets its own wording. "Exit Game" and
    // "Exit" both end in `ExitToMenuSingle_Confirmed`.
    if (challenge && !challenge->CreateChallengeOnGameEnd) {
        return ShowConfirmation(Localized("txt_PauseAskExitAndSend"), "Exit Game",
                                Localized("btn_PauseExitGame"));
    }
    ShowConfirmation(Localized("txt_PauseAskExit"), "Exit", Localized("btn_PauseExit"));
}

void PauseMenu::PlayTutorial() {
    SoundTrigger::Instance().PlayButtonClick();
    ShowConfirmation(Localized("txt_PlayTutorialAgain"), "Play",
                     Localized("txt_PlayTutorialAgain_ActionStart"));
}

void PauseMenu::ShowConfirmation(const std::string& message, std::string_view action,
                                 const std::string& actionText) {
    // Built once, on the first call. The keys view string literals, which live as long as the
    // program. A new action needs an entry here, since `at` throws for an unknown name.
    static const std::map<std::string_view, void (PauseMenu::*)()> kConfirmed{
        {"Restart", &PauseMenu::GameRestart_Confirmed},
        {"End Game", &PauseMenu::GameEndChallenge_Confirmed},
        {"Exit", &PauseMenu::ExitToMenuSingle_Confirmed},
        {"Exit Game", &PauseMenu::ExitToMenuSingle_Confirmed},
        {"Play", &PauseMenu::GamePlayTutorial_Confirmed}};

    pnlAreYouSureOverlay->SetActive(true);
    txtAreYouSureText->text = message;
    txtConfirmButton->text = actionText;
    btnCancelButton->ReplaceListeners(*this, [this] { HideConfirmation(); });
    // With an empty action only the texts and the cancel button are set; the confirm button keeps
    // the listeners it has.
    if (action.empty()) return;

    // The handler is looked up now and captured by value, so `action` need not outlive this call.
    // Replacing the listeners drops the handler of an earlier question; otherwise one click could
    // run both. On confirming, the overlay is hidden before the handler runs, because the handler
    // may close the whole menu.
    btnConfirmButton->ReplaceListeners(*this, [this, confirmed = kConfirmed.at(action)] {
        Log::Info("The pause menu's action is confirmed");
        Kov_AdsManage::OfferInterstitial();
        HideConfirmation();
        (this->*confirmed)();
    });
    // The tutorial starts only from an idle board, so let the board settle meanwhile; but a game still in its
    // intro has not begun, and nothing may move before it does.
    if (action == "Play" && !SingletonManager::Instance().CanvasManager()->IsIntroPending())
        GameData::SingleInstance().GameCanRun = true;
}

void PauseMenu::HideConfirmation() {
    pnlAreYouSureOverlay->SetActive(false);
}

void PauseMenu::GameRestart_Confirmed() {
    GiveUpGame(QxAdjust::GameEndReason::RESTART, SceneCommandEnum::LoadGameSingle);
}

void PauseMenu::ExitToMenuSingle_Confirmed() {
    GiveUpGame(QxAdjust::GameEndReason::EXIT, SceneCommandEnum::LoadHomeScene);
}

void PauseMenu::GamePlayTutorial_Confirmed() {
    // A game in its intro has not begun, so nothing on its board can be moving.
    SingletonManager& scene = SingletonManager::Instance();
    // While the board of a begun game is still moving, confirming does no more than close the
    // question. The menu stays open and the player can ask again once the board is idle.
    if (!scene.Main()->GameIdle && !scene.CanvasManager()->IsIntroPending()) return;
    // Goes past `GiveUpGame`, so no game end is logged and the game in progress is not reset here.
    LeaveFor(SceneCommandEnum::LoadGameSingle);
    GameData::SingleInstance().TutorialMode = true;
}

// Ends the challenge where it is: unlike the other confirmed actions it loads no scene and does
// not reset the game in progress itself.
void PauseMenu::GameEndChallenge_Confirmed() {
    SoundTrigger::Instance().PlayButtonClick();
    GUIManager& gui = GUIManager::SingleInstance();
    gui.DisableBoardAlarm(false);
    // The routine is started on `Main` and not on this menu, which hides a few lines further down
    // while the wait of half a second is still to come.
    SingletonManager::Instance().Main()->StartRoutine(
        gui.WaitAnimationBeforeLevelOver(kChallengeEndDelay, {}));
    QxAdjust::inst().LogGameEnd(QxAdjust::GameEndReason::EXIT, GameData::SingleInstance().CurrentScore);
    Hide();
}

// The score is logged first, while it is still that of the game being given up; resetting and
// leaving follow.
void PauseMenu::GiveUpGame(TrackerNames::GameEndReason reason, SceneCommandEnum next) {
    QxAdjust::inst().LogGameEnd(reason, GameData::SingleInstance().CurrentScore);
    IOManager::SingleInstance().ResetGameInProgress();
    LeaveFor(next);
}

void PauseMenu::LeaveFor(SceneCommandEnum next) {
    // Closing the menu lets the game run again, so it comes before the board is emptied.
    HideAndCleanUp();
    LeaveGame(next);
}

}  // namespace tumbra
