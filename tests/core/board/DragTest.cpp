/*
 * Presses, pulls and releases a simulated finger over bricks on a small staged board and checks
 * where a brick shows, where it lands and when no drag may begin. The fixture stages the room
 * before a test body runs. A pull sets the finger's distance from the pressed cell, so a later
 * pull replaces an earlier one and does not add to it.
 */
#include "core/board/BrickObjects.h"
#include "core/input/FingerManager.h"
#include "core/input/TBDragToMoveCustom.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

// The top row comes first. Brick `a` covers columns 1 and 2 and can go one cell left or four cells
// right.
const BoardSketch kRoom{".aa....b", "cccc.ddd"};

class Drag : public BoardTest {
protected:
    Drag() { Stage(kRoom); }

    /// Takes hold of the brick `a`, or tries to.
    void Grab() {
        driver.Press(WorldToPixel({1, 1}));
        PullBy(0.2f);
    }
    // The run-up is added to the target, so `cells` counts only the travel that should show on the
    // brick.
    void PullBy(float cells) { driver.Move(WorldToPixel({1 + kDragRunUp + cells, 1})); }
    // Brick `a` is two cells wide, so its centre rests at 1.5 when it stands on columns 1 and 2.
    float Shift() const { return FindBrickObject(Id('a'))->Position().x - 1.5f; }
    Handle<Object> Ghost() const { return FindObject("ghost_" + std::to_string(Id('a'))); }
};

TEST_F(Drag, TheBrickFollowsWithinItsFreeCellsAndLandsOnTheNearest) {
    const struct {
        float pull, shown;
        const char* landed;
    } cases[] = {{0.4f, 0.4f, ".aa....b"},
                 {1.05f, 1, "..aa...b"},
                 {1.6f, 1.6f, "...aa..b"},
                 {5.7f, 4, ".....aab"},
                 {-1.9f, -1, "aa.....b"}};
    // Pulls of 5.7 and -1.9 are held at 4 and -1, the ends of the free cells. A pull of 1.05 shows
    // as a whole cell, and 1.6 shows as it is but lands at 2.
    for (const auto& [pull, shown, landed] : cases) {
        SCOPED_TRACE(pull);
        Stage(kRoom);
        Settle();
        Grab();
        PullBy(pull);
        EXPECT_NEAR(Shift(), shown, 0.001f);
        EXPECT_TRUE(Ghost());
        EXPECT_FLOAT_EQ(FindObject("ColumnHighlight")->Position().x, 1.5f + Shift());

        driver.Release();
        EXPECT_EQ(Board().front(), landed);
        // The pull of 0.4 lands where it began, which is no move and so earns no new row.
        EXPECT_EQ(Logic().AllowCreateRow, landed != kRoom.front());
        EXPECT_FALSE(Ghost());
        EXPECT_FALSE(FindObject("ColumnHighlight"));
    }
    EXPECT_EQ(Played("BlockNoMove"), 1);
    EXPECT_EQ(Played("BlockRelease"), 4);
}

TEST_F(Drag, OneBegunOnAStoppedGameStaysIgnored) {
    Data().GameCanRun = false;
    // Taps stay allowed, so it is the stopped game that refuses the drag.
    ASSERT_TRUE(FingerManager::SingleInstance().AllowTap);
    Grab();
    Data().GameCanRun = true;
    driver.Step();
    PullBy(2);
    driver.Release();
    EXPECT_EQ(Board(), kRoom);
    EXPECT_EQ(Shift(), 0);
}

TEST_F(Drag, NoneBeginsAfterTheEndOrDuringTheNextIntro) {
    Stage(BoardSketch(10, ".aa....."));
    driver.Step(2);
    // False means a lost game; while a game runs, the optional has no value.
    EXPECT_EQ(Logic().levelOver, false);
    EXPECT_FALSE(FingerManager::SingleInstance().CanDrag());

    StartGame(driver, GameModeEnum::Normal);
    Stage(kRoom);
    // Nothing settles between the start and this drag, so it falls into the intro.
    DragBrick(driver, {1, 1, 2});
    EXPECT_EQ(Board(), kRoom);
}

// The menu can close before the board has settled from the move that it interrupted.
TEST_F(Drag, NoneBeginsOnAnUnsettledBoardAfterThePause) {
    Stage(BoardSketch{"..e.....", ".aa....b", "cccc.ddd"});
    Settle();
    // This takes the support from under `e`, which still has to fall when the menu opens.
    DragBrick(driver, {1, 1, 3});
    driver.Tap("btnPause");
    driver.Wait(1);
    driver.Tap("CanvasPauseMenu/pnlSlide/pnlCard/btnClose");
    for (int frame = 0; frame < HeadlessHost::FramesIn(2); ++frame) {
        if (FingerManager::SingleInstance().CanDrag()) {
            ASSERT_THAT(BoardFaults(), ::testing::IsEmpty()) << "frame " << frame;
        }
        driver.Step();
    }
    Settle();
}

TEST_F(Drag, TheTutorialTakesOnlyItsOwnMove) {
    Data().TutorialMode = true;
    DragBrick(driver, {1, 1, 2});
    EXPECT_EQ(Shift(), 0);
    EXPECT_EQ(Played("Block"), 0);
    Settle();
    DragBrick(driver, {1, 1, 1});
    EXPECT_EQ(Board().front(), "..aa...b");
}

TEST_F(Drag, OneThatIsCutShortLeavesASoundBoard) {
    Grab();
    PullBy(1.5f);
    // Switching the component off in mid-drag must take the brick back to its cells and remove the
    // ghost, since the release comes too late for it.
    FindBrickObject(Id('a'))->Get<TBDragToMoveCustom>().SetEnabled(false);
    driver.Release();
    Settle();
    EXPECT_EQ(Board(), kRoom);
    EXPECT_FALSE(Ghost());
}

}  // namespace
}  // namespace tumbra
