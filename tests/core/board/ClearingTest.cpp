/*
 * Checks what clearing rows and blowing bricks does to the board, the score and the bonuses. Check
 * stages a sketch, runs one action and compares board and points straight away; settling comes
 * last, so the expected boards show bricks that have not fallen yet. The remaining tests let the
 * board run on to follow combos, effects and bricks without objects.
 */
#include "core/board/BrickObjects.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class Clearing : public BoardTest {
protected:
    struct Case {
        const char* what;
        BoardSketch before, after;
        int points;
    };

    /// At a level that is never left, so that the points are the multipliers' alone.
    void Check(const Case& test, const std::function<void()>& action, int level = 1) {
        SCOPED_TRACE(test.what);
        Data().CurrentLevelItem.LevelNo = level;
        Data().CurrentLevelItem.TargetLevelUpScore = 1'000'000;
        Data().CurrentScore = 0;
        Stage(test.before);
        action();
        EXPECT_EQ(Board(), test.after);
        EXPECT_EQ(Data().CurrentScore, test.points);
        Settle();
    }
    static void Clear() { EXPECT_TRUE(BoardEngine().DestroyBricks()); }
};

TEST_F(Clearing, FullRowsScoreByComboAndTakeTheirChains) {
    const Case cases[] = {
        {"one row", {"e.......", "aabbccdd"}, {"e.......", "........"}, 8},
        {"1, 2, 4, 8, 12, 16", BoardSketch(6, "aaaabbbb"), {}, 8 * (1 + 2 + 4 + 8 + 12 + 16)},
        {"a chained brick of the row scores twice",
         {"e.ff...g", "aabXccdd"},
         {"e......g", "........"},
         8 + 5},
        {"a chain is passed on",
         {"..g.h...", "eYYY....", "aaaXbbbb"},
         {"....h...", "........", "........"},
         8 + 9},
        {"a second row strikes the chain again", {"eeeeffff", "Xaaabbbb"}, {}, 8 + 7 + 2 * (8 + 7)},
        {"a frozen brick stays", {"aa##bbbb"}, {"..##...."}, 8},
        {"but not in a chain", {"##......", "Xaaabbbb"}, {}, 8 + 5},
    };
    for (const Case& test : cases) {
        Check(test, Clear);
    }
    // The level multiplies the row multipliers 1 and 2 into 3 and 6, which gives 72 points.
    Check({"the level multiplies", {"ccccdddd", "aaaabbbb"}, {}, 8 * (3 + 6)}, Clear, 3);
}

TEST_F(Clearing, TheChargerScoresItsTargetByWidthAndLeavesFrozenBricks) {
    const Case cases[] = {
        {"neighbours", {".cc.d...", "aaXXb..e"}, {"....d...", ".......e"}, 2 + 5},
        {"frozen", {"##Xa...."}, {"##......"}, 1 + 3},
        {"a brick caught at its right end",
         {"b....c..", "YYYY.d..", "e..X.f.."},
         {".....c..", ".....d..", ".....f.."},
         1 + 2},
    };
    for (const Case& test : cases) {
        Check(
            test, [this] { BoardEngine().RemoveOneBlowingBrick(Id('X')); }, 3);
    }
    Check({"no such brick", {"aX......"}, {"aX......"}, 0},
          [] { BoardEngine().RemoveOneBlowingBrick(9999); });
}

TEST_F(Clearing, AThawedBrickGoesWithTheNextCombo) {
    // The bottom row clears around the frozen pair, then cc and dddd drop beside it and fill the
    // row again. By now thawed, the pair goes too, as the second step of the combo.
    Stage({"cc..dddd", "aa##bbbb"});
    Settle();
    EXPECT_FALSE(FindBrickObject(Id('#')));
    EXPECT_GE(Data().CurrentBonusMultiplier, 2);
}

TEST_F(Clearing, ABonusPaysOnceHoweverOftenItIsStruck) {
    const int gems = CurrentProfile().Gems;
    // The bonus is struck by its own row and by the blast of X beside it, and two rows are full,
    // yet it must pay just once.
    Stage({"cccYdddd", "aa$Xbbbb"});
    Clear();
    EXPECT_EQ(Played("GemsEarned"), 1);
    EXPECT_THAT(CurrentProfile().Gems - gems, ::testing::AnyOf(1, 2, 3));
    Settle();
}

TEST_F(Clearing, BoltsFallOneAfterTheOtherFromTheSourceToTheBrick) {
    Stage({"aaX....."});
    BoardEngine().RemoveOneBlowingBrick(Id('X'));
    EXPECT_TRUE(FindObject("BlingBorder2"));
    EXPECT_FALSE(FindObject("BlingBorder1"));
    // Nothing has struck at 0.1 seconds; the first bolt is there at 0.2.
    driver.Wait(0.1);
    EXPECT_FALSE(FindObject("ThunderSuper"));

    driver.Wait(0.1);
    const Handle<Object> bolt = FindObject("ThunderSuper");
    ASSERT_TRUE(bolt);
    EXPECT_FLOAT_EQ(bolt->Position().x, 1.25f);
    EXPECT_FLOAT_EQ(bolt->LocalScale().x, -0.5f);
    EXPECT_FLOAT_EQ(bolt->Rotation(), 180);
}

TEST_F(Clearing, BricksThatLostTheirObjectsDontStopTheBoard) {
    Stage({"c.......", "aaaabbbb"});
    // One brick is due to be cleared and the other to fall. The board data must carry on without
    // their objects, and the failure is logged instead of blocking play.
    FindBrickObject(Id('a'))->DestroyNow();
    FindBrickObject(Id('c'))->DestroyNow();
    driver.Step();
    EXPECT_TRUE(WaitForBoard(driver));
    EXPECT_FALSE(Data().boardMatrix.Find(Id('a')));
    EXPECT_TRUE(Logged("FallFreeBricks Error Detail"));
}

}  // namespace
}  // namespace tumbra
