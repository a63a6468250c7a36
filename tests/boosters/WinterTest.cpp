/*
 * Checks the winter theme's snowballs: how often they come, which brick they freeze, how ice
 * thaws, and what survives a save or a restart. ThrowAt launches a ball without the chance draw,
 * and time then has to pass before it lands. Frozen reads the saved feature data while ShowsIce
 * reads the brick's visible object, so a test can see whether both agree.
 */
#include "boosters/winter/Snowball.h"
#include "boosters/winter/ThemeAnimation.h"
#include "boosters/winter/WinterUtility.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class Freezing : public BoardTest {
protected:
    // Returns while the ball is still in the air. It hasn't struck after 0.9 seconds and has after
    // 1.6, so callers wait before looking for ice.
    void ThrowAt(char brick) {
        AnimWinterBlockFreezer freezer;
        freezer.TargetBrickObject = FindBrickObject(Id(brick));
        freezer.ExecuteAnimation();
    }
    bool ShowsIce(char brick) const {
        return FindBrickObject(Id(brick))->Get<ThemeAnimation>().FrozenFront->IsActive();
    }
    /// The staged bricks among these whose features say frozen.
    std::string Frozen(std::string bricks) const {
        // Keeps the order of the letters asked for. Each must name a brick that still has a
        // feature, as the result is dereferenced.
        std::erase_if(bricks, [this](char brick) { return !Data().FindFeature(Id(brick))->IsFrozen(); });
        return bricks;
    }
};

TEST_F(Freezing, TheChanceGrowsWithTheLevelAndComesOnceAMove) {
    const struct {
        int level, topRow, percent;
    } cases[] = {{1, 8, 24}, {19, 0, 78}, {20, 0, 81}, {60, 0, 81}, {20, 9, 0}};
    for (const auto& [level, topRow, percent] : cases) {
        Data().CurrentLevel = level;
        Logic().TopBlock = topRow;
        int freezes = 0;
        for (int move = 0; move < 40'000; ++move) {
            // The flag stands for a new move. The first question uses it up, whatever the answer,
            // so the second must be refused.
            Logic().NewMoveMade_ForWinter = true;
            freezes += WinterUtility::Instance().DecideForFrozenBlock() ? 1 : 0;
            ASSERT_FALSE(WinterUtility::Instance().DecideForFrozenBlock());
        }
        // 40,000 moves divided by 400 gives a percentage.
        EXPECT_NEAR(freezes / 400.0, percent, 0.6) << "level " << level;
    }
}

TEST_F(Freezing, MovesBringSnowballsOnlyInWinter) {
    // The default theme goes first because the impacts are counted over the whole test; a winter
    // impact would spoil its zero.
    for (const char* theme : {"default", "winter"}) {
        CurrentProfile().CurrentActiveTheme = theme;
        // A ball comes by chance, so one move would prove nothing; twenty make at least one in
        // winter very likely.
        for (int move = 0; move < 20; ++move) {
            Stage({"b.......", "a......c"});
            Settle();
            DragBrick(driver, {.row = 0, .column = 7, .cells = -1});
            Settle();
            driver.Wait(1.6);
        }
        EXPECT_EQ(Played("SnowballImpact") > 0, CurrentProfile().IsWinter()) << theme;
    }
}

TEST_F(Freezing, TheBallFreezesTheFirstBrickOfItsColumnThatCanFreeze) {
    // Column 3 holds X, b and a from the top. X can't freeze, so the first ball takes b although
    // it was aimed at a.
    Stage({"..eXf...", "..gbh...", "..cad..."});
    Settle();
    ThrowAt('a');
    EXPECT_TRUE(FindObject("SnowStormRightToLeft"));
    driver.Wait(0.9);
    EXPECT_TRUE(CanDragBricks());
    EXPECT_EQ(Frozen("Xabcdefgh"), "");
    driver.Wait(0.7);
    EXPECT_EQ(Frozen("Xabcdefgh"), "b");

    // The second ball passes the frozen b and takes a. The third finds nothing to freeze and
    // vanishes without an impact, hence two impacts for three balls.
    for (int ball = 0; ball < 2; ++ball) {
        ThrowAt('a');
        driver.Wait(1.6);
        EXPECT_EQ(Frozen("Xabcdefgh"), "ab");
        EXPECT_FALSE(FindComponent<SnowBallFalling>());
    }
    EXPECT_EQ(Played("SnowballImpact"), 2);
}

TEST_F(Freezing, AFrozenBrickIsSavedResumedThawedAndThenCleared) {
    Data().CurrentLevel = 2;
    Stage({"e.......", "f......d", "bbbaa.cc"});
    Settle();
    ThrowAt('a');
    EXPECT_TRUE(FindObject("SnowStormLeftToRight"));
    driver.Wait(1.6);
    EXPECT_TRUE(ShowsIce('a'));

    IOManager::SingleInstance().SaveGameProgress();
    driver.Relaunch();
    ASSERT_TRUE(WaitUntil(CanDragBricks));
    ASSERT_EQ(Frozen("abc"), "a");
    EXPECT_TRUE(ShowsIce('a'));

    // Moves d from column 7 to column 5, where it drops into the gap and completes the bottom row.
    // The frozen a survives that clearing and loses its ice.
    DragBrick(driver, {.row = 1, .column = 7, .cells = -2});
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(FindObject("Unfreeze2")); }));
    Settle();
    EXPECT_FALSE(Data().boardMatrix.Find(Id('b')));
    EXPECT_FALSE(ShowsIce('a'));
    EXPECT_EQ(Played("SnowRelease"), 1);

    // Fills the brick's row once more, after emptying the rest of the board.
    for (const PlacedBrick& brick : Data().boardMatrix.Bricks()) {
        if (brick.id == Id('a')) continue;
        Data().boardMatrix.Remove(brick.id);
        DiscardBrick(brick.id);
    }
    BoardEngine().FallFreeBricks();
    // Three cells on each side of a, which covers columns 3 and 4, make a full row of eight.
    // Thawed, a now clears like any other brick.
    BoardEngine().AddBrick(0, 0, 3, {});
    BoardEngine().AddBrick(0, 5, 3, {});
    Settle();
    EXPECT_FALSE(Data().boardMatrix.Find(Id('a')));
}

TEST_F(Freezing, ABrickLeftThawingDoesNotThawItsNamesakeInTheNextGame) {
    Stage({"###bbbbc"});
    Settle();
    const int thawing = Id('#');
    // Three frozen cells, b and c fill the row. It clears, but the frozen brick remains and its
    // thaw is still pending when the game restarts.
    ASSERT_EQ(Frozen("#"), "#") << "a single row leaves its frozen brick thawing";

    driver.Tap("btnPause");
    driver.Wait(0.5);
    driver.Tap("btnRestart");
    driver.Tap("btnConfirm");
    ASSERT_TRUE(WaitForBoard(driver));

    // Ids start again with the game; the new frozen brick takes the thawing one's.
    const BoardSketch combo{"###.....", "ddddeeee", "ffffgggg"};
    // Sets the counter so that the new frozen brick gets the old one's id. The assertion after
    // staging confirms the clash, without which the test would show nothing.
    Data().brickIdCounter = (thawing - SketchedBoard(combo)['#'].id) / 4;
    Stage(combo);
    ASSERT_EQ(Id('#'), thawing);
    Settle();
    // The two full rows clear below the new brick, which is in neither, so its ice may go only
    // through a thaw left over from the last game.
    EXPECT_EQ(Frozen("#"), "#");
    EXPECT_TRUE(ShowsIce('#'));
}

TEST_F(Freezing, LeavingOrRelaunchingUnderASnowballLeavesASoundBoard) {
    for (const bool relaunch : {false, true}) {
        for (const double seconds : {0.5, 1.03}) {
            Stage({"b.......", "a......."});
            Settle();
            ThrowAt('a');
            driver.Wait(seconds);
            relaunch ? driver.Relaunch() : StartGame(driver, GameModeEnum::Normal);
            ASSERT_TRUE(WaitUntil(CanDragBricks));
            driver.Wait(2);
            Settle();
        }
    }
    // None of the four balls may land once its game has been left.
    EXPECT_EQ(Played("SnowballImpact"), 0);
}

}  // namespace
}  // namespace tumbra
