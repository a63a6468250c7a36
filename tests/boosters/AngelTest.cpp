/*
 * Plays the angel animation on sketched boards and checks what it removes, when, and what is left
 * if the game is interrupted. Summon stages and settles a board, then queues the animation, and
 * the tests step the driver through it. The visible bricks and the board data are checked
 * separately, since they change at different moments.
 */
#include <set>

#include "boosters/revival/AnimRevivalAngel.h"
#include "core/animation/AnimManager.h"
#include "core/board/BrickObjects.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class Angel : public BoardTest {
protected:
    void Summon(const BoardSketch& sketch) {
        Stage(sketch);
        Settle();
        const auto angel = std::make_shared<AnimRevivalAngel>();
        angel->templateRevivalAngel = Template::Load("Prefabs/Revival/Angel");
        angel->templateRevivalMagicEffect = Template::Load("Prefabs/Revival/MagicEffect");
        AnimManager::SingleInstance().AnimQueue.push(angel);
    }

    const BoardSketch fiveRows{"ii.j....", "gg.h....", "ee.f....", "cc.d....", "aa.b...."};
};

TEST_F(Angel, TakesThreeWholeRowsAndHoldsTheBoardUntilTheEnd) {
    Summon(fiveRows);
    // At 3.4 seconds all ten bricks still stand; by 5.6 seconds three rows of two are gone and
    // four bricks remain.
    driver.Wait(3.4);
    EXPECT_EQ(FindTagged(kBrickTag).size(), 10u);
    driver.Wait(2.2);
    std::multiset<float> rowsLeft;
    for (const Handle<Object>& brick : FindTagged(kBrickTag)) {
        rowsLeft.insert(brick->Position().y);
    }
    ASSERT_EQ(rowsLeft.size(), 4u);
    EXPECT_EQ(rowsLeft.count(*rowsLeft.begin()), 2u);
    EXPECT_EQ(rowsLeft.count(*rowsLeft.rbegin()), 2u);
    // The objects are gone but the data still hold all five rows, and dragging stays blocked until
    // the animation ends.
    EXPECT_EQ(Board(), fiveRows);
    EXPECT_FALSE(CanDragBricks());

    Settle();
    driver.Wait(3.1);
    EXPECT_FALSE(FindObject("Angel"));
    // The relaunch shows that the shortened board was saved, not just displayed.
    driver.Relaunch();
    ASSERT_TRUE(WaitUntil(CanDragBricks));
    EXPECT_EQ(Data().boardMatrix.Bricks().size(), 4u);
    EXPECT_THAT(BoardFaults(), ::testing::IsEmpty());
}

// With two rows on the board, fewer than the three it can take, the angel clears everything.
TEST_F(Angel, TakesWhatThereIsOfALowBoard) {
    Summon({"c.......", "aa.b...."});
    Settle();
    for (const char brick : {'a', 'b', 'c'}) {
        EXPECT_FALSE(Data().boardMatrix.Find(Id(brick))) << brick;
    }
}

TEST_F(Angel, LeavingOrRelaunchingMidwayLeavesASoundBoard) {
    for (const bool relaunch : {false, true}) {
        Summon(fiveRows);
        // This falls between the two moments checked above, while the animation is running. A
        // relaunch must bring back all five rows; after a new game just a sound board is asked
        // for.
        driver.Wait(4.5);
        relaunch ? driver.Relaunch() : StartGame(driver, GameModeEnum::Normal);
        ASSERT_TRUE(WaitUntil(CanDragBricks));
        driver.Wait(4);
        Settle();
        if (relaunch) {
            EXPECT_EQ(Board(), fiveRows);
        }
    }
}

}  // namespace
}  // namespace tumbra
