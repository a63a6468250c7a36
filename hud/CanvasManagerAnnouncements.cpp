// The start and the end of a game, as the canvas shows them.

#include <array>

#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/levels/LevelManager.h"
#include "core/score/GameResult.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/LevelBackdrop.h"
#include "services/events/GameLog.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/gameover/PanelGameOver.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr float kOffScreenX = 900;
constexpr float kLineSlideTime = 0.5f;
// The first line slides from 0 to 0.5 seconds and the second from 0.5 to 1, so both rest for half
// a second before they go. The last word follows 0.1 seconds later.
constexpr float kLinesGoneAt = 1.5f;
constexpr float kGoLineAt = 1.6f;

struct Inks {
    Color shadow;
    Color outline;
};

// Indexed by the number BackdropOfSky returns, so the order must match the backdrops. The first
// two share their colours.
constexpr std::array<Inks, kBackdropCount> kInksByBackdrop{{
    {Constants::colorShadowLevel1, Constants::colorOutlineLevel1},
    {Constants::colorShadowLevel1, Constants::colorOutlineLevel1},
    {Constants::colorShadowLevel3, Constants::colorOutlineLevel3},
    {Constants::colorShadowLevel4, Constants::colorOutlineLevel4},
    {Constants::colorShadowLevel5, Constants::colorOutlineLevel5},
}};

/// The line waits off screen to the left until its delay is over, whichever side it comes from.
void SlideIn(Object& line, float fromX, float delay) {
    line.SetActive(true);
    line.SetLocalX(-kOffScreenX);
    // The callback holds a plain reference, so the line must outlive its slide.
    tween::Value(line, fromX, 0, [&line](float x) { line.SetLocalX(x); },
                 {.time = kLineSlideTime, .delay = delay, .ease = Ease::OutBack});
}

/// The title as a heading, then the message without it.
std::string GameOverPageText(const std::string& title, std::string message) {
    // An empty title is found at every position and erasing it removes nothing, so the loop would
    // never end.
    if (!title.empty()) {
        // With the title "Over" the message "Over! Try again" becomes "! Try again". The search
        // goes on from the cut, since the text behind it has moved there.
        for (auto at = message.find(title); at != std::string::npos; at = message.find(title, at)) {
            message.erase(at, title.size());
        }
    }
    return "<size=46>" + title + "</size>" + message;
}

}  // namespace

void CanvasManager::ShowLevelStartLite(const std::string& startLineSecond,
                                       const std::string& startLineFirst) {
    CanvasGameStartLite->SetActive(true);
    introPending_ = true;
    // The board stays stopped until OnLevelStartClicked_StartGamePlay sets this again.
    GameData::SingleInstance().GameCanRun = false;
    SendToHud("InitGameStartLiteFirst", startLineFirst);
    SendToHud("InitGameStartLiteSecond", startLineSecond);

    // An earlier intro may have left the last word visible.
    txtGameStartThird->Owner().SetActive(false);
    SlideIn(txtGameStartFirst->Owner(), -kOffScreenX, 0);
    SlideIn(txtGameStartSecond->Owner(), kOffScreenX, kLineSlideTime);
    SoundTrigger::Instance().PlayLevelStartLite();

    CallAfter(kLinesGoneAt, [this] {
        txtGameStartFirst->Owner().SetActive(false);
        txtGameStartSecond->Owner().SetActive(false);
    });
    CallAfter(kGoLineAt, [this] {
        // Scale and visibility come before the message, so the word is active and at its normal
        // size when the message is sent.
        txtGameStartThird->Owner().SetLocalScale(Vec3(1));
        txtGameStartThird->Owner().SetActive(true);
        SendToHud("InitGameStartLiteThird");
    });
}

void CanvasManager::OnLevelStartClicked_StartGamePlay() {
    introPending_ = false;
    GameData& data = GameData::SingleInstance();
    const bool isChallenge = data.CurrentChallengeData.has_value();
    if (data.GameMode == GameModeEnum::TimeBased) {
        GameEngineTimeBased& clock = *SingletonManager::Instance().GameEngineTimeBased();
        clock.StartTimer();
        // The clock is started and then held, so in a tutorial it is running but stands still.
        if (data.TutorialMode) clock.Hold(ClockHold::Tutorial);
        GameLog::SingleInstance().LogTimedGamePlayStart(isChallenge);
    } else {
        GameLog::SingleInstance().LogGamePlayStart(isChallenge);
    }
    if (data.TutorialMode) LevelManager::SingleInstance().StartTutorialAnimation();
    // Set last, once the clock and the tutorial animation have been started.
    data.GameCanRun = true;
}

void CanvasManager::Announce(Text& text) const {
    // With an unknown sky the text keeps the colours it has.
    if (const auto backdrop = BackdropOfSky(imgBgFon->picture)) {
        text.shadowColor = kInksByBackdrop[*backdrop].shadow;
        text.outlineColor = kInksByBackdrop[*backdrop].outline;
    }
    Object& object = text.Owner();
    // Comes before the new scale is set. A shrink still waiting from HideRevivalMessage would
    // otherwise work against the spring and switch the text off at its end.
    tween::StopAll(object);
    object.SetActive(true);
    object.SetLocalScale({0.8f, 0.8f, 1});
    tween::ScaleTo(object, {1.3f, 1.3f, 1}, {.time = 0.4f, .ease = Ease::OutElastic});
}

void CanvasManager::ShowGameOverFullWithText(const GameResult& result, const std::string& message,
                                             const std::string& title, bool /*inGameAd*/) {
    GameData::SingleInstance().GameOverActive = true;
    Announce(*txtGameOverAnnouncement);
    SendToHud("SetGameOverText", title);
    SoundTrigger::Instance().PlayGameOverText();

    Object& announcement = txtGameOverAnnouncement->Owner();
    // The previous announcement left the text at x = -700.
    announcement.SetLocalPosition(Vec3(0));
    // Result and text are captured by value, because the page opens about 1.4 seconds later, when
    // the caller's references may be gone.
    const auto openPage = [this, result, text = GameOverPageText(title, message)] {
        txtGameOverAnnouncement->Owner().SetActive(false);
        ShowGameOverFull(result, text);
    };
    tween::MoveXTo(
        announcement, -700,
        {.time = 0.2f, .delay = 1.2f, .ease = Ease::InBack, .space = Space::Local, .onComplete = openPage});
}

void CanvasManager::ShowGameOverFull(const GameResult& result, const std::string& message) {
    CanvasGameOverLoadedUI = UILoader::LoadUIStatic(UIPrefabs::canvasGameOver);
    CanvasGameOverLoadedUI->Get<PanelGameOver>().init(result, message);
    // GameOverRestart_Clicked shows the menu again.
    CanvasTopMenu->Owner().SetActive(false);
}

void CanvasManager::ShowRevivalMessage() {
    Announce(*txtRevivalMessage);
    txtRevivalMessage->text = Localized("txt_RevivalMessageInProgress");
}

void CanvasManager::HideRevivalMessage() {
    txtRevivalMessage->text = Localized("txt_RevivalMessageFinished");
    Object& message = txtRevivalMessage->Owner();
    // The changed text stays readable for a second before it shrinks for another. The depth scale
    // remains 1.
    tween::ScaleTo(message, {0, 0, 1},
                   {.time = 1, .delay = 1, .ease = Ease::OutSine, .onComplete = [&message] {
                        // The capture refers to the object itself and not to a local of this
                        // method, so it stays valid after the return for as long as the object
                        // lives.
                        message.SetActive(false);
                    }});
}

void CanvasManager::LevelFinishRestart_Clicked() {
    LevelManager::SingleInstance().ResetScene();
    Scene::Load(Scenes::kLoader);
}

// Undoes what the end of a game left behind, namely the game-over flag and the hidden top menu,
// before it resets the level and loads it anew.
void CanvasManager::GameOverRestart_Clicked() {
    // Brings time back to normal speed, whatever scale was set before.
    Time::SetScale(1);
    AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeEnum::WaitType);
    GameData::SingleInstance().GameOverActive = false;
    CanvasTopMenu->Owner().SetActive(true);
    LevelManager::SingleInstance().ResetScene();
    LoadThroughLoader(SceneCommandEnum::LoadGameSingle, CommandReferrer::RestartSinglePlayer);
}

}  // namespace tumbra
