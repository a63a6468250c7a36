#include "core/board/BrickObjects.h"
#include "core/hints/MoveSuggester.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class Hints : public BoardTest {
protected:
    static bool IsShown() { return static_cast<bool>(FindObject("HintArrow")); }

    /// A drag that moves nothing closes and reopens the gate.
    void Fidget() {
        DragBrick(driver, {0, 0, 0});
        Settle();
    }

    /// The one clearing move is d by three cells to the left.
    void StageOneClearingMove() {
        Stage({".....dd.", "aa..bccc"});
        Fidget();
    }
};

TEST_F(Hints, PointAtTheMoveAfterTwentyUndisturbedSeconds) {
    StageOneClearingMove();
    driver.Wait(19);
    Fidget();
    driver.Wait(19.5);
    EXPECT_FALSE(IsShown());

    driver.Wait(0.8);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(FindObject("HintShadow2")->Position(), Vec3(2.5f, 1, 0));
    EXPECT_EQ(FindObject("HintArrow")->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(FindObject("HintArrow")->LocalScale().x, -1);

    // It wiggles, rests in its place, and wiggles again.
    const Handle<Object> brick = FindBrickObject(Id('d'));
    EXPECT_LT(brick->Position().x, 5.45f);
    driver.Wait(3.5);
    EXPECT_EQ(brick->Position().x, 5.5f);
    EXPECT_TRUE(WaitUntil([&] { return brick->Position().x < 5.4f; }, 3));

    // A drag in mid-wiggle starts from the brick's true place.
    DragBrick(driver, {1, 5, -3});
    Settle();
    EXPECT_GE(Data().CurrentScore, 8);
    EXPECT_FALSE(IsShown());
}

TEST_F(Hints, AreCountedOnlyWhenShownAndEndWithTheThird) {
    Stage({"dd......", "aaaa.bbb"});
    Fidget();
    driver.Wait(21);
    EXPECT_FALSE(IsShown());

    StageOneClearingMove();
    for (int wait = 1; wait <= 4; ++wait) {
        driver.Wait(20.3);
        EXPECT_EQ(IsShown(), wait <= 3) << "wait " << wait;
        Fidget();
        EXPECT_FALSE(IsShown());
    }
    EXPECT_EQ(Data().NumberOfCurrentSuggestion, 3);
}

TEST_F(Hints, LeaveNothingBehindWithTheirBrickOrTheirScene) {
    StageOneClearingMove();
    driver.Wait(20.3);
    ASSERT_TRUE(IsShown());
    ClearLog();
    StageOneClearingMove();
    EXPECT_FALSE(IsShown());

    driver.Wait(20.3);
    ASSERT_TRUE(IsShown());
    driver.LoadScene("Settings");
    EXPECT_THAT(LogLines(Log::Level::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace tumbra
