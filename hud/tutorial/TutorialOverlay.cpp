// The first lesson, from its opening card to its closing one.

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/input/TBDragToMoveCustom.h"
#include "core/levels/LevelManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "progression/skins/SkinManager.h"
#include "services/events/GameLog.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

// The cell of the brick that the lesson locks and frees. If the tutorial board changes, these must
// follow it, because an empty cell is passed over without a word.
constexpr int kLessonRow = 1;
constexpr int kLessonColumn = 5;
constexpr Vec3 kDemonstrationPlace{0, 134.2f, 0};
constexpr float kSecondsBeforeNudge = 7.1f;
constexpr float kShineEndX = 500;
constexpr float kCurtainLift = 300;
constexpr float kTopCurtainExit = 1200;
constexpr float kBottomCurtainExit = 300;
constexpr float kCurtainExitSeconds = 0.5f;
constexpr float kCardSeconds = 0.3f;

void LetLessonBrickMove(bool movable) {
    const Handle<Object> brick =
        FindBrickObject(GameData::SingleInstance().boardMatrix.At(kLessonRow, kLessonColumn));
    if (!brick) return;
    if (const auto drag = brick->Find<TBDragToMoveCustom>()) drag->SetEnabled(movable);
}

/// Draws the eye of a player who has not found the button.
void Nudge(Object& button) {
    // Neither of these two loops ends by itself; the button's tweens are stopped when the lesson
    // moves on.
    tween::ScaleTo(button, {1.2f, 1.2f, 1}, {.time = 0.8f, .ease = Ease::InBack, .loop = Loop::PingPong});
    if (const Handle<Object> shine = button.FindChild("pnlShine/btnHighlightImage")) {
        tween::MoveXTo(*shine, kShineEndX,
                       {.time = 3, .ease = Ease::OutExpo, .loop = Loop::Repeat, .space = Space::Local});
    }
}

// The rise is relative to where the curtain stands now, and a negative one lowers it: from 100, a
// rise of 300 ends at 400. A second call in mid-flight would start from the height reached so far.
void MoveCurtain(Object& curtain, float rise, float seconds, std::function<void()> then = {}) {
    tween::MoveYTo(
        curtain, curtain.LocalPosition().y + rise,
        {.time = seconds, .ease = Ease::Linear, .space = Space::Local, .onComplete = std::move(then)});
}

}  // namespace

// Opens the explanation card. The back key and the button share one action, so both lead on to the
// lesson.
void GUIManager::ShowTutorial1stStepModal() {
    Main& main = *SingletonManager::Instance().Main();
    const auto proceed = [] {
        SingletonManager::Instance().GuiEventListener()->Tutorial_FirstModal_Continue();
    };
    BackButtonAction::SingleInstance().SetOverrideAction(proceed);

    main.CanvasTutorial->SetActive(true);
    main.pnlTutorial1->SetActive(true);
    main.pnlTutorialExplanation->SetActive(true);
    main.pnlTutorialAction->SetActive(false);
    main.btnTutorialModalContinueText->text = Localized("txt_TutorialLetsTry");
    // Listeners are replaced and not added, so showing the card again doesn't make one press count
    // twice.
    main.btnTutorialModalContinue->ReplaceListeners(main, proceed);
    // The brick stays locked until the card is dismissed, or the player could make the move behind
    // it.
    LetLessonBrickMove(false);

    Instantiate(CurrentSkin().GetTutorialAnimation(), {.parent = main.pnlTutorialExplanation})
        .SetLocalPosition(kDemonstrationPlace);
    Object& button = main.btnTutorialModalContinue->Owner();
    // The timer runs on the button itself, so a press within 7.1 seconds stops it along with the
    // button's other tweens.
    tween::Timer(button, {.time = kSecondsBeforeNudge, .onComplete = [&button] { Nudge(button); }});
}

// The explanation panel doubles as a run-once mark: the first call switches it off, and later ones
// return at the check.
void GUIManager::ShowTutorial1stStep() {
    Main& main = *SingletonManager::Instance().Main();
    // The back key still leads here while the curtain lifts.
    if (!main.pnlTutorialExplanation->IsActive()) return;

    SoundTrigger::Instance().PlayButtonClick();
    Object& button = main.btnTutorialModalContinue->Owner();
    tween::StopAll(button, true);
    button.SetActive(false);
    main.pnlTutorialExplanation->SetActive(false);
    LetLessonBrickMove(true);

    // Play starts and the action panel appears only when the curtain is up. The back key's
    // override is kept for that second, so a press meanwhile ends at the check above and does
    // nothing else.
    MoveCurtain(*main.pnlTutorial1TopCurtain, kCurtainLift, 1, [&main] {
        BackButtonAction::SingleInstance().DeleteOverrideAction();
        SingletonManager::Instance().CanvasManager()->OnLevelStartClicked_StartGamePlay();
        main.pnlTutorialAction->SetActive(true);
        GameLog::SingleInstance().LogTutorialAnimationAcknowledged();
    });
}

void GUIManager::ShowTutorialEndWithCurtainAnimation() {
    Main& main = *SingletonManager::Instance().Main();
    main.pnlTutorialAction->SetActive(false);
    main.pnlTutorial1ImgLogo->SetActive(false);
    main.pnlTutorial1TxtTutorialTop->SetActive(false);

    // On a tall screen the bottom curtain has further to go.
    Object& bottom = *main.pnlTutorial1BottomCurtain;
    // A curtain 450 high drops by 450, one 200 high by the minimum of 300.
    MoveCurtain(bottom, -std::max(kBottomCurtainExit, bottom.Size().y), kCurtainExitSeconds);
    // Both curtains take the same time, and only this one carries the callback, so the closing
    // card is shown once.
    MoveCurtain(*main.pnlTutorial1TopCurtain, kTopCurtainExit, kCurtainExitSeconds, [] {
        GameLog::SingleInstance().LogTutorialFirstActionComplete();
        SingletonManager::Instance().CanvasManager()->ShowTutorialLastMessage();
    });
}

void CanvasManager::ShowTutorialLastMessage() {
    BackButtonAction::SingleInstance().SetOverrideAction([this] { HideTutorialLastMessage(); });
    canvasTutorialEnd->SetActive(true);
    pnlTutorialEndOverlay->SetActive(true);
    // Set on every showing, because hiding the card leaves it shrunk to nothing. OutBack then
    // carries it slightly past full size before it settles.
    pnlTutorialEnd->SetLocalScale({0.8f, 0.8f, 1});
    tween::ScaleTo(*pnlTutorialEnd, Vec3(1), {.time = kCardSeconds, .ease = Ease::OutBack});
}

void CanvasManager::HideTutorialLastMessage() {
    BackButtonAction::SingleInstance().DeleteOverrideAction();
    // Disabled before the shrinking starts, so that a second press can't close the card twice and
    // end the tutorial twice.
    pnlTutorialEnd->FindInChildren<Button>()->SetEnabled(false);
    tween::ScaleTo(*pnlTutorialEnd, {0, 0, 1},
                   {.time = kCardSeconds, .ease = Ease::OutQuad, .onComplete = [this] {
                        canvasTutorialEnd->SetActive(false);
                        // The tutorial ends in earnest only here, after the card has gone.
                        LevelManager::SingleInstance().EndTutorialLogically();
                    }});
}

}  // namespace tumbra
