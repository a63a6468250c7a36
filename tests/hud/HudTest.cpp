/*
 * Plays the game through its driver and reads the HUD back: panels, texts, icons, and the clock
 * and score data behind them. A test opens a game, often waits for the board, then taps buttons or
 * calls the GUI singletons, lets time pass with driver.Wait and compares what is shown. Those
 * singletons are shared state, so values such as the score go into GameData or the profile first
 * and the GUI is told afterwards. The waits depend on animation lengths, so a changed duration in
 * the HUD can fail a check here.
 */
#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RasterBatch.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "hud/effects/FlyingIcons.h"
#include "hud/effects/RisingPointText.h"
#include "progression/ranks/CongratulationKind.h"
#include "tests/support/GameTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/dialogs/UILoader.h"
#include "ui/shape/IphoneXFixer.h"

namespace tumbra {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class HudTest : public GameTest {
protected:
    /// Up to the first frame of the intro.
    void OpenGame(GameModeEnum mode = GameModeEnum::Normal) {
        // Has to precede StartGame, so that the game opens with the tutorial already marked as
        // played.
        CurrentProfile().TutorialPlayed = true;
        StartGame(driver, mode);
    }
    void BeginPlay(GameModeEnum mode = GameModeEnum::Normal) {
        OpenGame(mode);
        // ASSERT_TRUE returns from this helper alone, which is why the helper has to return void.
        ASSERT_TRUE(WaitForBoard(driver));
        driver.Wait(0.5);
    }

    static GameData& Data() { return GameData::SingleInstance(); }
    static GUIManager& Gui() { return GUIManager::SingleInstance(); }
    static CanvasManager& Panels() { return *SingletonManager::Instance().CanvasManager(); }
    static Main& Loop() { return *SingletonManager::Instance().Main(); }
    static GameEngineTimeBased& Clock() { return *SingletonManager::Instance().GameEngineTimeBased(); }
};

TEST_F(HudTest, TheIntroHoldsTheGameUntilItsLastWordFades) {
    OpenGame(GameModeEnum::TimeBased);
    driver.Wait(1.2);
    // By 1.2 seconds both words have slid to the middle, which is x = 0 in their parent.
    EXPECT_NEAR(Panels().txtGameStartFirst->Owner().LocalPosition().x, 0, 0.01);
    EXPECT_NEAR(Panels().txtGameStartSecond->Owner().LocalPosition().x, 0, 0.01);

    driver.Wait(1.2);
    EXPECT_THAT(Texts(), Contains("GO!"));
    EXPECT_FALSE(Panels().txtGameStartFirst->Owner().IsActive());
    // At 2.4 seconds the last word is still showing, so neither the game nor its clock may run.
    // Both are free by 3.1 seconds.
    EXPECT_FALSE(Data().GameCanRun);
    EXPECT_TRUE(Clock().IsPaused());

    driver.Wait(0.7);
    EXPECT_TRUE(Data().GameCanRun);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_EQ(CurrentProfile().Count_TotalGameStart, 1);
    EXPECT_THAT(Texts(), IsSupersetOf({"TIME LEFT", "Level 1", "x1"}));
    EXPECT_THAT(Texts(), Not(Contains("GO!")));
}

TEST_F(HudTest, PausingTheIntroNeitherStartsTheGameEarlyNorUnderTheMenu) {
    OpenGame(GameModeEnum::TimeBased);
    // The short pause ends with the intro still running: 0.4 + 0.6 seconds is not enough. The long
    // one outlasts the intro, yet the game waits for the menu to close and runs within 0.6 seconds
    // of that. The 3 in the checks below only tells the two passes apart.
    for (const double pause : {0.4, 10.0}) {
        driver.Tap("btnPause");
        driver.Wait(pause);
        EXPECT_FALSE(Data().GameCanRun);
        EXPECT_EQ(Clock().TimeLeft(), Constants::GamePlayTimeForTimeMode);
        driver.Back();
        driver.Wait(0.6);
        EXPECT_EQ(Data().GameCanRun, pause > 3);
        EXPECT_EQ(Clock().IsPaused(), pause < 3);
    }
}

TEST_F(HudTest, AskingForTheTutorialInTheIntroLetsNothingMoveBeforeGo) {
    OpenGame(GameModeEnum::TimeBased);
    // The board before anything has moved. It must still be equal after the menu and the tutorial
    // question are closed, and differ once the intro is over.
    const BoardMatrix before = Data().boardMatrix;
    driver.Tap("btnPause");
    driver.Wait(0.5);
    driver.Tap("btnTutorial");
    driver.Wait(0.2);
    driver.Tap("btnCancel");
    driver.Wait(0.2);
    EXPECT_FALSE(Data().GameCanRun) << "under the open menu";
    driver.Tap("btnResume");
    // Short enough to stay inside the intro, so the unchanged board and the full clock show that
    // closing the menu did not start play.
    driver.Wait(0.6);
    EXPECT_FALSE(Data().GameCanRun);
    EXPECT_EQ(Data().boardMatrix, before);
    EXPECT_EQ(Clock().TimeLeft(), Constants::GamePlayTimeForTimeMode);

    ASSERT_TRUE(WaitForBoard(driver));
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_NE(Data().boardMatrix, before);
}

TEST_F(HudTest, TheTutorialAskedForInTheIntroStarts) {
    OpenGame(GameModeEnum::TimeBased);
    driver.Tap("btnPause");
    driver.Wait(0.5);
    driver.Tap("btnTutorial");
    driver.Wait(0.2);
    driver.Tap("btnConfirm");
    // testing::Value turns a matcher into a plain bool, which lets the wait poll for a button in
    // the list.
    EXPECT_TRUE(WaitUntil([] { return testing::Value(Buttons(), Contains("btnTutorialModalContinue")); }));
    EXPECT_TRUE(Data().TutorialMode);
}

TEST_F(HudTest, TheTipThatOpensAGameHoldsTheClockPastGoUntilItIsClosed) {
    // Must be set before the game opens, because this count of starts leads to a game that begins
    // with a tip.
    CurrentProfile().Count_TotalGameStart = 3;
    OpenGame(GameModeEnum::TimeBased);
    driver.Wait(4);
    ASSERT_TRUE(Data().GameCanRun) << "the intro is over";
    // The game may run and yet the clock stands at its full time: the end of the intro does not
    // release what the tip holds. Time starts to fall only after the tip's button is tapped.
    EXPECT_EQ(Clock().TimeLeft(), Constants::GamePlayTimeForTimeMode) << "the tip covers the board";
    driver.Tap("btnTutorialTipContinue");
    driver.Wait(1);
    EXPECT_LT(Clock().TimeLeft(), Constants::GamePlayTimeForTimeMode);
}

TEST_F(HudTest, CountersRestartFromTheNumberOnScreen) {
    BeginPlay();
    const auto shown = [](Handle<Text> text) { return std::stoi(text->text); };
    const auto write = [](int amount) {
        // Gives both counters the same target, so that one call drives the score and the gems
        // together.
        Data().CurrentScore = CurrentProfile().Gems = amount;
        Gui().writeCurrentScoreToGUI();
        Gui().WriteBoostersGemsToGUI();
    };
    write(1000);
    driver.Wait(0.6);
    // After 0.6 seconds the score has covered about half of its way and the gems about six tenths,
    // hence the different numbers.
    EXPECT_NEAR(shown(Panels().txtCurrentScore), 500, 50);
    EXPECT_NEAR(shown(Panels().txtCurrentGems), 600, 50);

    write(100);
    driver.Wait(0.6);
    // The second run starts from the 500 and 600 on screen: half of the way to 100 gives 300, and
    // six tenths of the way gives 300 too. A restart from the old target of 1000 would show about
    // 550 and 460, outside the tolerance.
    EXPECT_NEAR(shown(Panels().txtCurrentScore), 300, 50);
    EXPECT_NEAR(shown(Panels().txtCurrentGems), 300, 50);
    driver.Wait(0.5);
    EXPECT_EQ(shown(Panels().txtCurrentScore), 100);
    EXPECT_EQ(shown(Panels().txtCurrentGems), 100);
}

TEST_F(HudTest, MessagesWriteTheirTexts) {
    BeginPlay();
    const Handle<Text> clock = Panels().txtRemainingTime_TopMenu;
    const Handle<Text> combo = Loop().RisingPointTextMultiplier;
    // The rows pick the edges of each format: seconds padded to two digits (65 gives 1:05), a
    // multiplier with no words under it (28), and a negative booster count shown as 0.
    const struct {
        const char* message = "";
        int argument = 0;
        Handle<Text> text;
        const char* expected = "";
    } cases[] = {
        {"UpdateTimeRemainingOnGUI", 65, clock, "1:05"},
        {"UpdateTimeRemainingOnGUI", 600, clock, "10:00"},
        {"PopRisingPointMultiplier", 2, combo, "x2\nCombo!"},
        {"PopRisingPointMultiplier", 24, combo, "x24\n<size=40>Out of this world!</size>"},
        {"PopRisingPointMultiplier", 28, combo, "x28"},
        {"SetBlowingBoosterCount", -2, Loop().txtBlowingBoosterCount, "0"},
        {"SetCleanColorBoosterCount", 7, Loop().txtCleanColorsBoosterCount, "7"},
        {"SetSmashBlocksBoosterCount", 12, Loop().txtSmashBlocksBoosterCount, "12"},
    };
    for (const auto& each : cases) {
        SendToHud(each.message, each.argument);
        // Read with no wait in between, so a message has to write its text at once.
        EXPECT_EQ(each.text->text, each.expected) << each.message;
    }
}

TEST_F(HudTest, ANewComboReplacesTheFadingOneAtFullStrength) {
    BeginPlay();
    const Handle<Text> combo = Loop().RisingPointTextMultiplier;
    SendToHud("PopRisingPointMultiplier", 2);
    driver.Wait(2.2);
    // Makes sure that the first combo is well into its fade; otherwise the full alpha checked
    // below would prove nothing.
    ASSERT_LT(combo->color.a, 0.6f);

    SendToHud("PopRisingPointMultiplier", 4);
    driver.Wait(0.3);
    // Had the old fade gone on, it would have lowered the alpha of this shared text further. Full
    // alpha 0.3 seconds after the second message shows that the fade was replaced.
    EXPECT_EQ(combo->color.a, 1);
    EXPECT_TRUE(combo->Owner().IsActive());
    driver.Wait(2.9);
    EXPECT_FALSE(combo->Owner().IsActive());
}

TEST_F(HudTest, ALevelUpChangesBarBackdropAndBadgeAndItsTextsLeave) {
    BeginPlay();
    Data().CurrentLevel = 8;
    // The bar shows the share of the current level: (1100 - 1000) / (1400 - 1000) = 0.25, which a
    // float holds exactly, so EXPECT_EQ is enough.
    Data().CurrentLevelItem.PreviousLevelUpScore = 1000;
    Data().CurrentLevelItem.TargetLevelUpScore = 1400;
    Data().CurrentScore = 1100;
    Gui().WriteLevelUpToGUI();
    EXPECT_EQ(Loop().sliderLevelUp->Value(), 0.25f);
    EXPECT_EQ(Panels().imgBgFon->picture.Name(), "bg_3");
    EXPECT_EQ(Panels().imgBgLeftPlant->picture.Name(), "left_plant_3");

    // The level text and the level number change before the badge does: after 0.9 seconds the
    // badge still reads x1, and by 1.4 seconds it reads x8.
    driver.Wait(0.9);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 8!", "Level 8", "x1"}));
    driver.Wait(0.5);
    EXPECT_THAT(Texts(), Contains("x8"));
    EXPECT_THAT(Texts(), Contains(HasSubstr("points")));
    driver.Wait(3);
    EXPECT_THAT(Texts(), Not(Contains("Level 8!")));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("points"))));

    Panels().ShowRevivalMessage();
    // The revival text takes its outline from the same third set as the backdrop of level 8.
    EXPECT_EQ(Panels().txtRevivalMessage->outlineColor, Constants::colorOutlineLevel3);
}

TEST_F(HudTest, TheNextLevelIsMadeAheadWithTheFirstPointsOfALevel) {
    BeginPlay();
    RasterBatch& batch = Single<RasterBatch>();
    // The batch is shared, so the test first needs it to hold no waiting drawings; every later
    // check reads this one flag.
    ASSERT_FALSE(batch.HasDrawingsAhead());
    LevelItem& level = Data().CurrentLevelItem;
    // The last level repeats with a target that is already reached: there is no next one to make.
    level.PreviousLevelUpScore = level.TargetLevelUpScore = 1000;
    Data().CurrentScore = 1300;
    Gui().LevelUpProgress();
    EXPECT_FALSE(batch.HasDrawingsAhead());

    level.TargetLevelUpScore = 1400;
    // A score equal to PreviousLevelUpScore means no points in this level yet, so nothing is
    // prepared. With 1010 the first ten points are in and the drawings are asked for.
    Data().CurrentScore = 1000;
    Gui().LevelUpProgress();
    EXPECT_FALSE(batch.HasDrawingsAhead());
    Data().CurrentScore = 1010;
    Gui().LevelUpProgress();
    EXPECT_TRUE(batch.HasDrawingsAhead());

    // Once a level: the next points ask for nothing, and the next level asks anew.
    DrawList scratch;
    scratch.Begin(Camera::MainView());
    // Takes the waiting drawings out of the batch. If they stayed, HasDrawingsAhead would remain
    // true and could not tell whether the next points asked again.
    batch.GatherAhead(scratch);
    Data().CurrentScore = 1300;
    Gui().LevelUpProgress();
    EXPECT_FALSE(batch.HasDrawingsAhead());
    level.PreviousLevelUpScore = 1300;
    level.TargetLevelUpScore = 1500;
    Data().CurrentScore = 1400;
    // The level-up call is enough to ask for the drawings of the following level, as 1400 already
    // lies between 1300 and 1500.
    Gui().WriteLevelUpToGUI();
    EXPECT_TRUE(batch.HasDrawingsAhead());
}

TEST_F(HudTest, IconsAndPointsDoTheirWorkAndLeave) {
    BeginPlay(GameModeEnum::TimeBased);
    const float before = Clock().TimeLeft();
    const Placement onBoard{.position = Vec3(1, 2, -5)};
    // Each of the twenty icons is worth one second, which the sum at the end relies on.
    for (int i = 0; i < 20; ++i)
        Instantiate(Loop().templateComboTimeIcon, onBoard);
    const Handle<Object> star = Instantiate(Loop().templateComboScoreIcon, onBoard);
    const Handle<Object> gem = Instantiate(Loop().templateGemIconBonus, onBoard);
    const Handle<Object> points = Instantiate(Loop().RisingPointText, onBoard);
    // The text starts at y = 2 and rises 0.9 in the first 0.9 seconds, by which time it is about
    // half faded.
    points->Get<RisingPointText>().Setup("12", 2, 3);

    driver.Wait(0.9);
    // Compared in two dimensions, since the icon was created at z = -5 and only its place on
    // screen matters.
    EXPECT_LT(glm::distance(Vec2(star->Position()), Vec2(Panels().imgTopLeftUI->Owner().Position())), 0.01f);
    EXPECT_NEAR(points->Position().y, 2.9, 0.03);
    EXPECT_NEAR(points->Get<Text>().color.a, 0.5, 0.1);

    driver.Wait(1.1);
    // Twenty seconds gained, less the 0.9 + 1.1 = 2 seconds that the clock ran meanwhile.
    EXPECT_NEAR(Clock().TimeLeft(), before + 20 - 2, 0.1);
    // A handle tests false once its object is gone, so this also checks that the icons and the
    // text remove themselves.
    EXPECT_FALSE(star || gem || points || FindComponent<ComboTimeIcon>());
}

TEST_F(HudTest, AGameMessageResumesOnlyTheClockThatItPaused) {
    BeginPlay(GameModeEnum::TimeBased);
    // The pass without a hold has to come first, because the booster hold taken in the second pass
    // is not released here.
    for (const bool pausedBefore : {false, true}) {
        // A second, independent reason for the clock to stand still. Closing the message may take
        // away only the message's own hold.
        if (pausedBefore) Clock().Hold(ClockHold::Booster);
        Panels().ShowGameMessage("Locked");
        driver.Wait(1);
        EXPECT_TRUE(Clock().IsPaused());
        driver.Back();
        ASSERT_TRUE(WaitUntil([] { return !UILoader::Instance().HasDialogShowing(); }));
        EXPECT_EQ(Clock().IsPaused(), pausedBefore);
    }
}

TEST_F(HudTest, TheExtraTimeCardAlwaysHasAWayOut) {
    BeginPlay(GameModeEnum::TimeBased);
    Panels().ShowExtraTimeProposal();
    driver.Wait(0.5);
    EXPECT_THAT(Buttons(), ::testing::UnorderedElementsAre("BtnWatchAnAd", "btnEndGameMoreTime"));
    // Without a video the card drops the button for the ad but keeps the other one, so the player
    // is not stuck.
    Panels().ShowExtraTimeProposal_NoVideo();
    driver.Step();
    EXPECT_THAT(Buttons(), ::testing::ElementsAre("btnEndGameMoreTime"));

    Panels().ShowExtraTimeProposal2ndStep();
    driver.Step();
    // Read after the card is up and before the tap, so that the difference below contains only the
    // granted time and the wait.
    const float before = Clock().TimeLeft();
    driver.Tap("btnPlayAfterVideo");
    driver.Wait(2);
    EXPECT_FALSE(Panels().canvasContinueMoreTime->IsActive());
    // The button grants 31 seconds, of which the wait of 2 has used some: before + 29.
    EXPECT_NEAR(Clock().TimeLeft(), before + 31 - 2, 0.2);
}

TEST_F(HudTest, TheStartPanelShowsStockAndLocks) {
    BeginPlay();
    GameBoosters& boosters = Data().CurrentGameBoosters;
    // Three states side by side: locked but in stock, locked, and unlocked with none left.
    boosters.Get(BoosterName::BlowingBrick).Unlocked = false;
    boosters.Get(BoosterName::BlowingBrick).Count = 2;
    boosters.Get(BoosterName::CleanColor).Unlocked = false;
    boosters.Get(BoosterName::CleanBoard).Unlocked = true;
    boosters.Get(BoosterName::CleanBoard).Count = 0;

    Panels().WriteBoostersGemsToStartModal();
    // Writing the panel also changes the data: a booster with stock left is unlocked, and its
    // button then shows the full picture.
    EXPECT_TRUE(boosters.Get(BoosterName::BlowingBrick).Unlocked);
    EXPECT_EQ(Panels().btnBlowingStartPlus->picture, Panels().spriteBoosterFull);
    EXPECT_EQ(Panels().btnCleanColorStartPlus->picture, Panels().spriteBoosterLocked);
    // A locked booster has its halo filled completely.
    EXPECT_EQ(Panels().haloCleanColorStart->fillAmount, 1);
    EXPECT_EQ(Panels().btnCleanBoardStartPlus->picture, Panels().spriteBoosterPlus);
}

TEST_F(HudTest, EveryScreenShapeKeepsTheMenusClearOfTheBoard) {
    // The rows 1080 x 2159 and 1080 x 2160 sit on either side of a height of twice the width: 2159
    // / 1080 is just under 2 and keeps 8.8, while exactly 2 gives 10.8. Only the widest screen,
    // 1536 x 2048, needs a sky wider than its parent, by 250.
    const struct {
        int width = 0, height = 0;
        float halfHeight = 0;
        float extraSkyWidth = 0;
        bool winter = false;
    } screens[] = {
        {750, 1334, 8.8f, 0},         {1080, 2159, 8.8f, 0}, {1080, 2160, 10.8f, 0},  {1125, 2436, 10.8f, 0},
        {1125, 2436, 10.8f, 0, true}, {1080, 1566, 8.8f, 0}, {1536, 2048, 8.8f, 250},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(
            fmt::format("{} x {}{}", screen.width, screen.height, screen.winter ? " in winter" : ""));
        host.SetScreenSize(screen.width, screen.height);
        CurrentProfile().CurrentActiveTheme = screen.winter ? Constants::kWinterTheme : "";
        CurrentProfile().ShamanRank = screen.winter ? kWinterRank : 1;
        // Theme and rank must be saved before the relaunch, which starts the game anew with this
        // screen and profile.
        SaveProfile();
        driver.Relaunch();
        OpenGame();
        ASSERT_EQ(CurrentProfile().IsWinter(), screen.winter);
        EXPECT_EQ(Camera::Main().HalfHeight(), screen.halfHeight);
        const Object& sky = Panels().imgBgFon->Owner();
        // The difference to the parent's width is the extra sky, whatever width the parent has on
        // this screen.
        EXPECT_NEAR(sky.Size().x - sky.Parent()->Size().x, screen.extraSkyWidth, 0.01);

        const Rect scoreCorner = Panels().imgTopLeftUI->Owner().WorldRect();
        EXPECT_GT(scoreCorner.min.y, Constants::boardHeight);
        EXPECT_LT(FindObject("pnlBottomMenu")->WorldRect().max.y, -1.5f);
        // The level-up effect has to land inside the score corner, so its target must move with
        // that corner on every shape in the table.
        EXPECT_TRUE(
            scoreCorner.Contains(SingletonManager::Instance().IphoneXFixer()->ShowLevelUpEffect_Fixed()));
    }
}

}  // namespace
}  // namespace tumbra
