/*
 * Runs the game scene: it sets the board up and then advances the game frame by frame. `OnUpdate`
 * gives way in a fixed order to running animations, queued ones, falling bricks, bricks to destroy
 * and a due row; only a board with none of these reaches `StepSettledBoard`, which looks for the
 * end of the game, allows taps and does the periodic and idle work. The steps share their state
 * through `GameData` and `GameLogic`, where `GameCanRun` halts the whole loop. `OnStart` has to
 * come before the first update, since it creates `gameEngine` and the check clock.
 */
#include "core/play/Main.h"

#include "boosters/winter/WinterUtility.h"
#include "core/SingletonManager.h"
#include "core/animation/AnimManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/files/IOManager.h"
#include "core/input/FingerManager.h"
#include "core/levels/LevelDiff.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "progression/presents/PresentUtility.h"
#include "progression/shaman/CharacterManager.h"
#include "progression/skins/SkinManager.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/DialogInfo.h"

namespace tumbra {
namespace {

constexpr float kCheckSeconds = 1;
constexpr float kBoosterRefreshSeconds = 2;
constexpr int kShortestIdleSeconds = 3;
constexpr int kLongestIdleSeconds = 6;
/// No brick counter has this value, so the first idle board of a scene is always saved.
constexpr int kNeverSaved = -1;

// Hands the clock over already triggered, so that the first check need not wait for a whole
// interval.
Every DueAtOnce(float interval) {
    Every every(interval);
    every.Trigger();
    return every;
}

bool IsAnimating() {
    return AnimTimingManager::SingleInstance().AnimationInProgress();
}

/// After a move, and by itself while the board is too low; but not on the board that a refused revival left.
bool IsRowDue() {
    GameLogic& logic = GameLogic::SingleInstance();
    if (logic.AllowCreateRow) return true;
    // `isRevival` is an optional, and an empty one does not equal false, so ordinary play goes on
    // to the check below.
    if (logic.isRevival == false) return false;
    logic.CheckNthRow(MinimumRow(GameData::SingleInstance().CurrentLevel, logic.isRevival == true));
    // `CheckNthRow` answers through this flag, which was still false above, so it is read a second
    // time.
    return logic.AllowCreateRow;
}

void EndByClock() {
    GameData& data = GameData::SingleInstance();
    // A time-based game gets the offer of extra time first; once that has been given, or in
    // another mode, the clock ends the game.
    if (data.GameMode == GameModeEnum::TimeBased && !data.CurrentGameExtraTimeGiven) {
        GUIManager::SingleInstance().ShowExtraTimeProposal();
    } else if (!data.GameOverActive) {
        GUIManager::SingleInstance().ShowGameOverFull();
        // Stops `OnUpdate` at its first line, so later frames do not handle the same end again.
        data.GameCanRun = false;
    }
}

void EndByFullBoard() {
    GameData& data = GameData::SingleInstance();
    const GameLogic& logic = GameLogic::SingleInstance();
    // Set below when a revival is offered; a later frame that still finds the board full stops
    // here instead of starting the offer again.
    if (data.CurrentGameExtraRevivalPresented) return;

    // Comes before the choice, so the game in progress is reset even if a revival is then offered.
    IOManager::SingleInstance().ResetGameInProgress();
    const bool isFirstGame = data.CurrentUserPref.Count_TotalGameEnd < 1;
    // A revival needs all three: the normal mode, the consent of `GameLogic` and at least one
    // earlier game end on record.
    if (data.GameMode == GameModeEnum::Normal && logic.CanReviveInThisGame() && !isFirstGame) {
        data.CurrentGameExtraRevivalPresented = true;
        GUIManager::SingleInstance().FindAndAnimateCrashedBlocksForRevival();
    } else {
        GUIManager::SingleInstance().FindAndAnimateCrashedBlocksOnGameOver(logic.isRevival == false);
    }
}

void HandOverEnd(bool clockRanOut) {
    const Handle<Object> extraTimeCard = SingletonManager::Instance().CanvasManager()->canvasContinueMoreTime;
    // While the card offering more time is open, the end is on hold; the settled board would
    // otherwise hand it over again each frame.
    if (extraTimeCard && extraTimeCard->IsActive()) return;
    if (clockRanOut) {
        EndByClock();
    } else {
        EndByFullBoard();
    }
}

}  // namespace

TUMBRA_COMPONENT(Main);

void Main::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("BtnLevelIp_Clicked", &Main::BtnLevelIp_Clicked);

    type.Field("gestureInput", &Main::gestureInput);
    type.Field("BoardMonster", &Main::BoardMonster);
    type.Field("imgGameOverDangerTeethTop", &Main::imgGameOverDangerTeethTop);
    type.Field("imgGameOverDangerTeethBottom", &Main::imgGameOverDangerTeethBottom);
    type.Field("CreatedHighlighter", &Main::CreatedHighlighter);

    type.Field("Effect_ElectricGroundBlowing", &Main::Effect_ElectricGroundBlowing);
    type.Field("Effect_ThunderSuper", &Main::Effect_ThunderSuper);
    type.Field("Effect_HitDiamond", &Main::Effect_HitDiamond);
    type.Field("Effect_FireworksGreen", &Main::Effect_FireworksGreen);
    type.Field("Effect_BlingBorder", &Main::Effect_BlingBorder);
    type.Field("DangerZoneBrickEffect", &Main::DangerZoneBrickEffect);
    type.Field("templateSparkleSpawner", &Main::templateSparkleSpawner);
    type.Field("templateComboTimeIcon", &Main::templateComboTimeIcon);
    type.Field("templateComboScoreIcon", &Main::templateComboScoreIcon);
    type.Field("templatePresentIcon", &Main::templatePresentIcon);
    type.Field("templateGemIconBonus", &Main::templateGemIconBonus);
    type.Field("templateLevelUpEffectOnUI", &Main::templateLevelUpEffectOnUI);

    type.Field("shamanPrefabOnGame", &Main::shamanPrefabOnGame);
    type.Field("phShamanEffectOnBlock", &Main::phShamanEffectOnBlock);

    type.Field("sliderLevelUp", &Main::sliderLevelUp);
    type.Field("txtLevelMultiplier", &Main::txtLevelMultiplier);
    type.Field("imgBlowingIcon", &Main::imgBlowingIcon);
    type.Field("imgCleanColorIcon", &Main::imgCleanColorIcon);
    type.Field("imgSmashBlocksIcon", &Main::imgSmashBlocksIcon);
    type.Field("txtBlowingBoosterCount", &Main::txtBlowingBoosterCount);
    type.Field("txtCleanColorsBoosterCount", &Main::txtCleanColorsBoosterCount);
    type.Field("txtSmashBlocksBoosterCount", &Main::txtSmashBlocksBoosterCount);
    type.Field("RisingPointTextMultiplier", &Main::RisingPointTextMultiplier);
    type.Field("RisingPointText", &Main::RisingPointText);
    type.Field("RisingPointGemEarned", &Main::RisingPointGemEarned);

    type.Field("InGameBackgroundList", &Main::InGameBackgroundList);
    type.Field("InGameBackgroundMountains", &Main::InGameBackgroundMountains);
    type.Field("InGameBackgroundLeftFlowers", &Main::InGameBackgroundLeftFlowers);
    type.Field("InGameBackgroundMidFlowers", &Main::InGameBackgroundMidFlowers);
    type.Field("InGameBackgroundRightFlowers", &Main::InGameBackgroundRightFlowers);

    type.Field("AnimTutorial", &Main::AnimTutorial);
    type.Field("CanvasTutorial", &Main::CanvasTutorial);
    type.Field("CanvasTutorialSecondStep", &Main::CanvasTutorialSecondStep);
    type.Field("pnlTutorial1", &Main::pnlTutorial1);
    type.Field("pnlTutorialExplanation", &Main::pnlTutorialExplanation);
    type.Field("pnlTutorialAction", &Main::pnlTutorialAction);
    type.Field("pnlTutorial1TopCurtain", &Main::pnlTutorial1TopCurtain);
    type.Field("pnlTutorial1BottomCurtain", &Main::pnlTutorial1BottomCurtain);
    type.Field("pnlTutorial1ImgLogo", &Main::pnlTutorial1ImgLogo);
    type.Field("pnlTutorial1TxtTutorialTop", &Main::pnlTutorial1TxtTutorialTop);
    type.Field("btnTutorialModalContinue", &Main::btnTutorialModalContinue);
    type.Field("btnTutorialModalContinueText", &Main::btnTutorialModalContinueText);
}

void Main::OnStart() {
    GameData& data = GameData::SingleInstance();
    gameEngine.emplace(CurrentSkin().GetColoredBrickList());
    data.brickIdCounter_LastSave = kNeverSaved;
    FingerManager::SingleInstance().AllowTap = false;
    // Has to precede `SetUpBoard`, because it empties the board that the latter fills.
    LevelManager::SingleInstance().LoadScene();
    PresentUtility::Instance().ManageLastDayReward();
    SetUpBoard(data.SavedGameInProgress.has_value());

    checkDominantColor_ = DueAtOnce(kCheckSeconds);
    data.checkInGameBoosterRefreshTime = DueAtOnce(kBoosterRefreshSeconds);
    CharacterManager::SingleInstance().LoadCharacterInGame();
    BackButtonAction::SingleInstance().SetDefaultAction([] {
        // The canvas is looked up at each press rather than captured here, and without one the
        // button does nothing.
        if (const auto canvas = SingletonManager::Instance().CanvasManager()) canvas->ShowPauseMenu();
    });
    SingletonManager::Instance().SkinManager().skinChangedEvent.Subscribe(*this, [this] { OnSkinChanged(); });
}

void Main::SetUpBoard(bool resumingSavedGame) {
    GameData& data = GameData::SingleInstance();
    if (resumingSavedGame) {
        // Data first, objects second: this call restores the records, and the engine then builds
        // the bricks from them.
        LevelManager::SingleInstance().LoadSavedGame();
        gameEngine->CreateRowsForSavedGame();
        // A present won before the game stopped waits in the side panel again.
        if (PresentUtility::Instance().IsPendingPresentWon()) {
            GUIManager::SingleInstance().PopPresentGemAnimationFromPopupToPresentPanel(
                *data.currentPresentObject);
        }
    } else if (!data.TutorialMode) {
        // Only a fresh ordinary game is put on level 1. A resumed one keeps what `LoadSavedGame`
        // has taken up, which is also why the level is picked after this branch.
        data.CurrentLevel = 1;
    }
    const LevelItem level = LevelManager::SingleInstance().GetLevelItemToLoad();

    if (data.TutorialMode) {
        GUIManager::SingleInstance().ShowTutorial1stStepModal();
    } else if (!resumingSavedGame) {
        GUIManager::SingleInstance().ShowLevelStartModal();
    }
    LevelManager::SingleInstance().LoadLevelData(level);
    GUIManager::SingleInstance().writeCurrentScoreToGUI();
    GUIManager::SingleInstance().WriteCurrentLevelOnUI();
    // A fresh ordinary game stays halted behind the level start modal until the flag is set
    // elsewhere; the tutorial and a resumed game run from the first frame.
    data.GameCanRun = data.TutorialMode || resumingSavedGame;

    // Fills the generator's queue, whether or not rows come from it.
    LevelDiff::Instance().GetNextRow();
    gameEngine->CreateNextVirtualRow();
}

// Whatever is still listed or queued belongs to objects that go with this scene.
void Main::OnDestroy() {
    AnimTimingManager::SingleInstance().resetAnimList();
    FingerManager::SingleInstance().AllowTap = false;
}

void Main::OnSkinChanged() {
    // The order matters: the old objects go, the engine gets the new skin's bricks, and only then
    // are the rows rebuilt from the board's records, just as for a saved game.
    DestroyBrickObjects();
    gameEngine->SetBrickList(CurrentSkin().GetColoredBrickList());
    gameEngine->CreateRowsForSavedGame();
}

void Main::OnUpdate() {
    if (!GameData::SingleInstance().GameCanRun) return;
    FingerManager::SingleInstance().AllowTap = false;

    if (IsAnimating()) {
        GameIdle = false;
        // Idle time has to be unbroken, so a single animating frame sets the count back to zero.
        idleTimeCounter_ = 0;
        return;
    }
    // The queue is worked on only while nothing animates, and the board waits until it is empty.
    if (AnimManager& waiting = AnimManager::SingleInstance(); !waiting.AnimQueue.empty()) {
        return waiting.ProcessAnimList();
    }
    // The operands are in the order of play. With game time stopped neither call is made, and
    // `DestroyBricks` gets its turn only when `FallFreeBricks` returns false. A true from either
    // ends the frame, so new rows and the end of the game wait for a later one.
    if (Time::Scale() <= 0 || gameEngine->FallFreeBricks() || gameEngine->DestroyBricks()) return;

    if (IsRowDue()) {
        // Cleared before the row is made, so that one request yields one row and not another in
        // the next frame.
        GameLogic::SingleInstance().AllowCreateRow = false;
        gameEngine->CreateRowWithNextRow(true);
    } else {
        StepSettledBoard();
    }
}

void Main::StepSettledBoard() {
    GameLogic& logic = GameLogic::SingleInstance();
    // No row is due any more, so the revival has run its course. Emptying the flag brings
    // `IsRowDue` back to the ordinary minimum of rows.
    if (logic.isRevival == true) {
        logic.isRevival.reset();
        SingletonManager::Instance().CanvasManager()->HideRevivalMessage();
    }
    // An empty result means that the game goes on; otherwise true stands for the clock and false
    // for a full board. Returning here leaves taps switched off on a finished board.
    if (const std::optional<bool> end = logic.CheckLevelOver()) return HandOverEnd(*end);

    FingerManager::SingleInstance().AllowTap = true;
    if (checkDominantColor_->IsTriggered()) CheckOnceASecond();
    // Both conditions are read after the check above, which may just have ended the tutorial and
    // started its curtain animation.
    if (!GameData::SingleInstance().TutorialMode && !IsAnimating()) DoIdleWork();
}

void Main::CheckOnceASecond() {
    GameData& data = GameData::SingleInstance();
    gameEngine->FindDominantColorOnBoard();
    if (data.TutorialMode && data.CurrentScore > 0) {
        // The first points end the tutorial. Clearing the mode keeps this branch from running
        // again a second later.
        data.TutorialMode = false;
        GUIManager::SingleInstance().ShowTutorialEndWithCurtainAnimation();
    }
    GameLogic::SingleInstance().ManageDangerZone();
}

void Main::DoIdleWork() {
    const GameData& data = GameData::SingleInstance();
    idleTimeCounter_ += Time::Delta();
    GameIdle = true;

    // A differing brick counter stands for a changed board, so an unchanged one is not written in
    // every idle frame; this relies on the last saved counter being brought up to date with the
    // save. Challenge games are not saved here.
    if (!data.GameChallengeMode && data.brickIdCounter_LastSave != data.brickIdCounter) {
        IOManager::SingleInstance().SaveGameProgress();
        checkFrozenBlock();
    }
    // The limit is drawn anew in each frame, which pulls the wait towards its short end: a drawn 3
    // ends it as soon as 3 seconds have passed, even if earlier draws were higher.
    if (idleTimeCounter_ >=
        static_cast<float>(DecorRandom().Int(kShortestIdleSeconds, kLongestIdleSeconds + 1))) {
        idleTimeCounter_ = 0;
        gameEngine->IdleAnimateOneBlock();
    }
}

void Main::checkFrozenBlock() {
    // Called along with a save and not in each frame, so a block gets a new chance to freeze only
    // after the board has changed.
    if (!CurrentProfile().IsWinter()) return;
    WinterUtility& winter = WinterUtility::Instance();
    if (winter.DecideForFrozenBlock()) winter.FreezeOneBlock();
}

void Main::SetGestureInput(bool on) {
    // Goes through the registered `Main` instead of this object, and does nothing when there is
    // none.
    if (const Handle<Main> main = SingletonManager::Instance().Main()) main->gestureInput->SetActive(on);
}

void Main::ShowMessage(const std::string& message) {
    DialogInfo::Push(message);
}

void Main::BtnLevelIp_Clicked() {
    // Goes straight to the next level, without the score test that `CheckLevelUp` makes.
    LevelManager::SingleInstance().LoadNextLevel();
}

void Main::checkBrickFeature() const {
    GameData& data = GameData::SingleInstance();
    for (const BoardMatrix::Row& row : data.boardMatrix.rows) {
        for (const int id : row) {
            // An id of 0 is a cell without a brick and needs no record. The check only logs and
            // repairs nothing.
            if (id != 0 && !data.FindFeature(id)) Log::Error("BrickFeature not found!! id:{}", id);
        }
    }
}

}  // namespace tumbra
