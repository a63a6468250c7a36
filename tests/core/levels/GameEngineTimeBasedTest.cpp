/*
 * Plays timed games and follows the clock through its value, the texts on screen and the level's
 * end state. The fixture starts a game, lets it settle and then shifts the clock to the seconds a
 * test wants, since the later steps count from there.
 */
#include "core/levels/GameEngineTimeBased.h"
#include "core/score/ScoreManager.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class TimeMode : public BoardTest {
protected:
    static GameEngineTimeBased& Clock() { return *SingletonManager::Instance().GameEngineTimeBased(); }
    static CanvasManager& Canvases() { return *SingletonManager::Instance().CanvasManager(); }

    /// Empty while it is hidden.
    static std::string MidBoardCounter() {
        const Text& counter = *Canvases().txtRemaningTimeMidBoard;
        return counter.Owner().IsActive() ? counter.text : "";
    }

    void StartWithSecondsLeft(float seconds) {
        StartGame(driver, GameModeEnum::TimeBased);
        Settle();
        // AddTime takes a difference, which may be negative: with 180 on the clock, asking for
        // 10.6 adds -169.4.
        Clock().AddTime(seconds - Clock().TimeLeft());
    }
};

TEST_F(TimeMode, TheClockNeverRunsInAnotherMode) {
    // Even an explicit start must leave the clock at its full 180 seconds, as the fixture has not
    // begun a timed game here.
    Clock().StartTimer();
    driver.Wait(1);
    EXPECT_EQ(Clock().TimeLeft(), 180);
}

TEST_F(TimeMode, TheLastTenSecondsShowOnTheBoardWheneverTheyAreTheLast) {
    // The texts round to the nearest second: 10.6 reads 0:11 and keeps the counter hidden, and 0.2
    // seconds later 10.4 reads 10 and shows it.
    StartWithSecondsLeft(10.6f);
    EXPECT_EQ(MidBoardCounter(), "");
    EXPECT_THAT(Texts(), testing::Contains("0:11"));
    driver.Wait(0.2);
    EXPECT_EQ(MidBoardCounter(), "10");
    EXPECT_THAT(Texts(), testing::Contains("0:10"));

    // In a timed game the multiplier of 8 also adds 8 seconds, which lifts the clock out of the
    // last ten.
    ScoreManager::SingleInstance().PopBonusMultiplierAnimation(8);
    driver.Wait(4);
    EXPECT_NEAR(Clock().TimeLeft(), 10.4 + 8 - 4, 0.05);
    EXPECT_EQ(MidBoardCounter(), "");
    EXPECT_THAT(Texts(), testing::Contains("0:14"));

    // The counter still reads 10 from before, but it is hidden, so the second pass must show it again.
    driver.Wait(4);
    EXPECT_EQ(MidBoardCounter(), "10");
}

TEST_F(TimeMode, AFullBoardFreezesTheClock) {
    StartWithSecondsLeft(50);
    // levelOver has three states: no value during play, false for a full board and true when the
    // time has run out.
    Logic().levelOver = false;
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(Clock().TimeLeft(), 50);
}

TEST_F(TimeMode, LateSecondsReviveAGameThatTimedOutAndUseUpTheOffer) {
    StartWithSecondsLeft(0.3f);
    driver.Wait(1);
    ASSERT_EQ(Logic().levelOver, true);
    ASSERT_TRUE(Canvases().canvasContinueMoreTime->IsActive());

    Clock().AddTime(3);
    driver.Wait(1);
    EXPECT_EQ(Logic().levelOver, std::nullopt);
    EXPECT_TRUE(CanDragBricks());
    EXPECT_TRUE(Data().CurrentGameExtraTimeGiven);
    // The 3 late seconds less the one just waited.
    EXPECT_EQ(MidBoardCounter(), "2");
}

}  // namespace
}  // namespace tumbra
