/*
 * Plays whole games from launch to game over and checks what they leave in the live game data, the
 * profile and the saved game. The counts in the profile decide whether a tip or a revival turns
 * up, so tests set them after arriving at home and before starting the game. Direct calls into the
 * GUI stand in for events that play would bring about only by chance.
 */
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/files/IOManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/sound/Mixer.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "hud/flow/FlowRules.h"
#include "hud/flow/Jaws.h"
#include "tests/flows/FlowTest.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

GameData& Data() {
    return GameData::SingleInstance();
}

// Looked up at each call, so no test here keeps hold of an engine from an earlier game.
GameEngineTimeBased& Clock() {
    return *SingletonManager::Instance().GameEngineTimeBased();
}

// The height of the upper teeth within their parent, compared below with the jaws constants for
// closed, at rest and wide open.
float Gape() {
    return SingletonManager::Instance().Main()->imgGameOverDangerTeethTop->LocalPosition().y;
}

class GameFlow : public FlowTest {};

TEST_F(GameFlow, FirstLaunchLeadsThroughTheTutorialAndAGameOverToHome) {
    TapWhenReady("btnTutorialModalContinue");
    Await("the hand", [] { return bool(FindObject("TutorialAnimObject")); });

    // A copy, since the live board changes with each drag and would otherwise be compared with
    // itself.
    const BoardMatrix lesson = Data().boardMatrix;
    // The lesson asks for three steps, so one step is undone and the board must match the copy
    // again.
    Do("drag 1 5 -1");
    driver.Wait(1);
    EXPECT_EQ(Data().boardMatrix, lesson) << "a move that falls short is taken back";

    Do("drag 1 5 -3");
    AwaitButton("btnTutorialEndContinue");
    EXPECT_FALSE(FindObject("TutorialAnimObject"));
    // Finishing the move is not enough: the flag is set when the closing card is dismissed. It is
    // then read back from storage, which shows that it was saved as well.
    EXPECT_FALSE(CurrentProfile().TutorialPlayed);
    TapWhenReady("btnTutorialEndContinue");
    driver.Wait(0.5);
    EXPECT_TRUE(IOManager::SingleInstance().GetUserPref()->TutorialPlayed);

    PlayBadlyToTheEnd();
    const int score = Data().CurrentScore;
    ReachGameOverPage();
    driver.Wait(1.2);
    EXPECT_EQ(FindObject("txtCurrentGameScore")->Get<Text>().text, std::to_string(score));
    EXPECT_TRUE(FindObject("imgNewBest"));
    EXPECT_FLOAT_EQ(Gape(), jaws::kClosed);
    // Nothing was played before, so this score is the best and the count of ended games goes from
    // 0 to 1.
    EXPECT_EQ(CurrentProfile().UserHighScore, score);
    EXPECT_EQ(CurrentProfile().Count_TotalGameEnd, 1);

    TapWhenReady("btnGameOverFullHome");
    AwaitScene(Scenes::kHome);
    // Looks again a second later, to show that the home screen stays and does not lead on into
    // another game.
    driver.Wait(1);
    EXPECT_EQ(Scene::ActiveName(), Scenes::kHome);
}

TEST_F(GameFlow, TheBackKeyWalksTheTutorialAndAnUnfinishedOneComesBack) {
    AwaitButton("btnTutorialModalContinue");
    driver.Back();
    driver.Wait(0.3);
    driver.Back();
    driver.Wait(2);
    // Two presses in quick succession must start one game, not two.
    EXPECT_EQ(CurrentProfile().Count_TotalGameStart, 1);
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(FindObject("CanvasPauseMenu"));
    Do("drag 1 5 -3");
    AwaitButton("btnTutorialEndContinue");

    // The closing card was still open, so the tutorial does not count as played and the new run
    // begins it again.
    driver.Relaunch();
    TapWhenReady("btnTutorialModalContinue");
    driver.Wait(1.2);
    Do("drag 1 5 -3");
    AwaitButton("btnTutorialEndContinue");
    driver.Back();
    driver.Wait(0.5);
    EXPECT_TRUE(CurrentProfile().TutorialPlayed);
}

TEST_F(GameFlow, AGameThatWasQuitGoesOnWithoutAnIntro) {
    ArriveAtHome();
    StartGame();
    for (int move = 0; move < 3; ++move)
        PlayBadMove();
    driver.Step();
    const BoardMatrix board = Data().boardMatrix;
    const int score = Data().CurrentScore;

    driver.Relaunch();
    AwaitScene(Scenes::kGame);
    // True as soon as the scene is there. After an intro it would still be false at this point.
    EXPECT_TRUE(Data().GameCanRun);
    AwaitMyTurn();
    EXPECT_EQ(Data().boardMatrix, board);
    EXPECT_EQ(Data().CurrentScore, score);
    PlayBadMove();
    EXPECT_NE(Data().boardMatrix, board);
}

TEST_F(GameFlow, ThePauseMenuRestartsAndExits) {
    ArriveAtHome();
    StartGame();
    PlayBadMove();
    // Kept as a copy, because the restart gives the game a new id.
    const std::string firstGame = Data().CurrentGameId;
    PauseAndConfirm("btnRestart");
    // Checked while the loader is still up: a save left at this point would be resumed in place of
    // a fresh game.
    EXPECT_FALSE(HasSavedGame());
    AwaitMyTurn();
    EXPECT_NE(Data().CurrentGameId, firstGame);
    PlayBadMove();

    // A question that was cancelled leaves nothing behind.
    TapWhenReady("btnPause");
    TapWhenReady("btnRestart");
    TapWhenReady("btnCancel");
    // The pause menu is still open under the cancelled question, so it need not be opened again.
    TapWhenReady("btnExit");
    EXPECT_TRUE(Shows("Are you sure you want to exit the game?"));
    TapWhenReady("btnConfirm");
    AwaitScene(Scenes::kHome);
    EXPECT_FALSE(HasSavedGame());
}

TEST_F(GameFlow, ThePauseMenuStopsTheClockSwitchesSoundAndReplaysTheTutorial) {
    ArriveAtHome();
    StartGame(GameModeEnum::TimeBased);
    driver.Back();
    TapWhenReady("btnMusicOnOff");
    // Read with the menu open. The next tap waits at least half a second, so the exact match below
    // shows that the clock stood still.
    const float timeLeft = Clock().TimeLeft();
    TapWhenReady("btnSoundFxOnOff");
    EXPECT_TRUE(Mixer::IsMusicMuted() && Mixer::AreEffectsMuted());
    // Read from storage, not from the live profile, so the switches must save at once.
    const UserPref stored = IOManager::SingleInstance().GetUserPref().value();
    EXPECT_FALSE(stored.MusicOn || stored.SoundFXOn);
    EXPECT_EQ(Clock().TimeLeft(), timeLeft);

    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(FindObject("CanvasPauseMenu"));
    EXPECT_LT(Clock().TimeLeft(), timeLeft);

    PauseAndConfirm("btnTutorial");
    AwaitButton("btnTutorialModalContinue");
}

TEST_F(GameFlow, TimeIconsDoNotStartTheClockBehindThePauseMenu) {
    ArriveAtHome();
    StartGame(GameModeEnum::TimeBased);
    const float timeLeft = Clock().TimeLeft();
    GUIManager::SingleInstance().PopExtraTimeIcon(4);
    driver.Tap("btnPause");
    // Far longer than the icon needs. The four seconds must arrive, and none of these twenty may
    // be lost; the tolerance covers the moment between reading the clock and pausing it.
    driver.Wait(20);
    EXPECT_NEAR(Clock().TimeLeft(), timeLeft + 4, 0.5);
}

TEST_F(GameFlow, TheTimeModeEndsTwiceInOneRunAndNeverComesBack) {
    ArriveAtHome();
    // Both games share one run without a relaunch, so anything the first leaves behind would show
    // in the second.
    for (int game = 1; game <= 2; ++game) {
        StartGame(GameModeEnum::TimeBased);
        PlayBadMove();
        // The second game has had its extra time, so that the clock alone has to end it.
        Data().CurrentGameExtraTimeGiven = game == 2;
        driver.Wait(Clock().TimeLeft());
        // Only the first game is offered more time, and it has to be turned down before the page
        // can come.
        if (game == 1) TapWhenReady("btnEndGameMoreTime");
        ReachGameOverPage();
        EXPECT_FALSE(HasSavedGame());

        // The page is no dialog, yet the back key leaves it as its home button does.
        game == 1 ? TapWhenReady("btnGameOverFullHome") : driver.Back();
        AwaitScene(Scenes::kHome);
    }
}

TEST_F(GameFlow, PlayAgainStartsAFreshGameAndTheFourthOpensWithATip) {
    ArriveAtHome();
    // With two starts on record, this game is the third and the replay is the fourth, the one that
    // brings the tip.
    CurrentProfile().Count_TotalGameStart = 2;
    CurrentProfile().RateAskingAllowed = false;
    StartGame();
    PlayBadlyToTheEnd();
    ReachGameOverPage();
    TapWhenReady("btnReplayGameOverFull");

    TapWhenReady("btnTutorialTipContinue");
    EXPECT_FALSE(Data().GameCanRun) << "the intro is still running";
    AwaitMyTurn();
    // AwaitMyTurn also returns for a finished level, so this shows that the turn is a real one and
    // not the last game's end.
    EXPECT_FALSE(GameLogic::SingleInstance().levelOver);
    PlayBadMove();
}

TEST_F(GameFlow, TheRevivalCrashTakesTheFeaturesAndARefusalEndsTheGame) {
    ArriveAtHome();
    // A first game is offered no revival, so one must already have ended.
    CurrentProfile().Count_TotalGameEnd = 1;
    StartGame();
    PlayBadlyToTheEnd();
    const std::vector<PlacedBrick> bricks = Data().boardMatrix.Bricks();
    driver.Wait(3.2);
    EXPECT_TRUE(Data().BoardAlarmActive);
    // The board data, the brick objects and the feature list are separate stores, and the crash
    // has to empty all three.
    EXPECT_TRUE(Data().boardMatrix.Bricks().empty());
    EXPECT_TRUE(FindTagged(kBrickTag).empty());
    EXPECT_TRUE(Data().CurrentLevelBrickFeatureList.empty());

    // The key refuses the revival. Only then is the end counted, which takes the total from 1 to
    // 2.
    driver.Back();
    ReachGameOverPage();
    EXPECT_EQ(CurrentProfile().Count_TotalGameEnd, 2);
}

TEST_F(GameFlow, AGameCannotBePausedOnceItHasEndedUntilItIsRevived) {
    ArriveAtHome();
    CurrentProfile().Count_TotalGameEnd = 1;
    StartGame();
    PlayBadlyToTheEnd();
    // Tapped without waiting for the button to be ready, since the point is that the tap has no
    // effect.
    driver.Tap("btnPause");
    driver.Wait(3.2);
    EXPECT_FALSE(FindObject("CanvasPauseMenu")) << "a revived board would fill behind it";

    TapWhenReady("btnRevive");
    AwaitMyTurn();
    driver.Tap("btnPause");
    EXPECT_TRUE(FindObject("CanvasPauseMenu"));
}

TEST_F(GameFlow, EveryVerdictHasATitleInEveryLanguage) {
    for (const char* language : {"English", "Chinese", "Arabic"}) {
        Do(fmt::format("language {}", language));
        for (const int score : {101, 95, 60, 30, 10}) {
            // Each score stands for another share of a best of 100, and only 101 passes as a new
            // best.
            const Verdict verdict = RateScore({.score = score, .best = 100, .newBest = score > 100});
            // The verdict itself says how many texts it has: with 2 variants the keys end in 0 and
            // 1. Raising that number without adding the texts fails here, in each language tried.
            for (int variant = 0; variant < verdict.variants; ++variant) {
                const std::string key = fmt::format("{}{}", verdict.prefix, variant);
                EXPECT_NE(TitleOf(Localized(key)), "") << language << " " << key;
            }
        }
    }
}

TEST_F(GameFlow, EveryGameScreenReadsWellInEachLanguage) {
    for (const char* language : {"Chinese", "Arabic", "English"}) {
        SCOPED_TRACE(language);
        Do(fmt::format("language {}", language));
        CurrentProfile().TutorialPlayed = false;
        SaveProfile();
        driver.Relaunch();
        AwaitButton("btnTutorialModalContinue");
        ExpectEveryTextReadable();
        TapWhenReady("btnTutorialModalContinue");
        driver.Wait(1.2);
        Do("drag 1 5 -3");
        AwaitButton("btnTutorialEndContinue");
        ExpectEveryTextReadable();
        TapWhenReady("btnTutorialEndContinue");
        // The tutorial leads into a game in progress. Left in place, it would be resumed by the
        // relaunch below, and the home screen would never come.
        IOManager::SingleInstance().ResetGameInProgress();

        ArriveAtHome();
        // Makes the next start the fourth, so that the tip card is there to be read.
        CurrentProfile().Count_TotalGameStart = 3;
        StartGame(GameModeEnum::TimeBased);
        ExpectEveryTextReadable();
        TapWhenReady("btnTutorialTipContinue");
        CanvasManager& panels = *SingletonManager::Instance().CanvasManager();
        panels.ShowGameMessageWithImage("Collector");
        ExpectEveryTextReadable();
        driver.Back();
        TapWhenReady("btnPause");
        TapWhenReady("btnRestart");
        ExpectEveryTextReadable();
        TapWhenReady("btnCancel");
        driver.Back();
        driver.Wait(Clock().TimeLeft());
        // Each round reads the screen before opening the next: first the proposal that the clock
        // brought up, then the one without a video, then the second step. The last call puts the
        // plain proposal back, so the game can be ended from it.
        for (const auto step :
             {&CanvasManager::ShowExtraTimeProposal_NoVideo, &CanvasManager::ShowExtraTimeProposal2ndStep,
              &CanvasManager::ShowExtraTimeProposal}) {
            ExpectEveryTextReadable();
            (panels.*step)();
        }
        TapWhenReady("btnEndGameMoreTime");
        ReachGameOverPage();
        ExpectEveryTextReadable();
    }
}

TEST_F(GameFlow, TheJawsComeToRestWheneverTheAlarmEnds) {
    ArriveAtHome();
    StartGame();
    GUIManager& gui = GUIManager::SingleInstance();
    for (int step = 0; step < 20; ++step) {
        // Runs from 0.05 to 1.95 seconds, so the alarm is cut off at twenty different points of
        // its movement. The jaws are not reset between rounds, so a small error in returning would
        // add up.
        const double seconds = 0.05 + 0.1 * step;
        gui.EnableBoardAlarm(false);
        driver.Wait(seconds);
        gui.DisableBoardAlarm(false);
        driver.Wait(1);
        EXPECT_FLOAT_EQ(Gape(), jaws::kAtRest) << "after " << seconds;
    }

    gui.EnableBoardAlarmTimed(2);
    // Wide open 1.05 seconds after the call, and at rest again at 1.55.
    driver.Wait(1.05);
    EXPECT_FLOAT_EQ(Gape(), jaws::kWideOpen);
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(Gape(), jaws::kAtRest);
}

TEST_F(GameFlow, APresentIsPaidOnceWhetherOrNotThePlayerStays) {
    ArriveAtHome();
    StartGame();
    const int gems = CurrentProfile().Gems;
    const auto collect = [] {
        const PresentObject present{.GemAmount = 7};
        // The present is made the current one before its animation starts, as the panel's own
        // collecting would find it.
        Data().currentPresentObject = present;
        GUIManager::SingleInstance().PopPresentGemAnimationFromPresentPanel(present, "popup");
    };

    collect();
    driver.Wait(3);
    EXPECT_EQ(CurrentProfile().Gems, gems + 7);
    GUIManager::SingleInstance().PopGemEarnedText(2);
    // The earlier 7 and the new 2 are shown as one sum, not as a text that replaces the other.
    EXPECT_TRUE(Shows("+9"));

    collect();
    // Leaves while the gems are still on their way. The payment must survive the change of scene,
    // and the long wait gives a second one time to show: two presents of 7 make exactly 14.
    PauseAndConfirm("btnExit");
    driver.Wait(5);
    EXPECT_EQ(CurrentProfile().Gems, gems + 14);
    EXPECT_FALSE(HasSavedGame());
}

}  // namespace
}  // namespace tumbra
