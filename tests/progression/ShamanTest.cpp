/*
 * Checks the rules that set the number of moves and sort the target bricks, then plays the power
 * in a running game. The fixture relaunches at rank 4, counts moves straight into
 * ShamanSkillManager and lays a sketched board, after which a tap on the shaman spends the full
 * count. The play tests then step the driver through the seconds of the effect and read the board,
 * the clock and the music volume between them. The count lives in the game data and the rank in
 * the profile, so both have to survive the relaunch that Resume makes.
 */
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/state/GameData.h"
#include "engine/sound/Mixer.h"
#include "engine/ui/Slider.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/shaman/ShamanRules.h"
#include "progression/shaman/ShamanSkillManager.h"
#include "tests/flows/MenuTest.h"
#include "tests/support/BoardSketch.h"
#include "tools/drive/BoardPlay.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The four pairs fit 100 minus twice the rank, held at 40: rank 10 gives 80, rank 30 lands exactly
// on 40, and rank 75 stays there.
TEST(ShamanRules, TheNeedShrinksWithTheRankDownToAFloor) {
    for (const auto& [rank, moves] : {std::pair{4, 92}, {10, 80}, {30, 40}, {75, 40}}) {
        EXPECT_EQ(MovesForShamanPower(rank), moves) << "rank " << rank;
    }
}

TEST(ShamanRules, OnlyNormalBricksAreTargets) {
    // Widths 3 and 4 (d, a) come out as large, widths 1 and 2 (b, c) as small. X, $ and Y are wide
    // enough too, but appear in neither list.
    const SketchedBoard board({"aaaa.b..", "XXX$$cc.", "ddd.YYYY"});
    const ShamanTargets targets = FindShamanTargets(board.matrix, board.features);
    EXPECT_THAT(targets.large, ElementsAre(board['a'].id, board['d'].id));
    EXPECT_THAT(targets.small, ElementsAre(board['b'].id, board['c'].id));
}

TEST(ShamanRules, TheRewardMaskFollowsTheHighestOwned) {
    EXPECT_EQ(NextRewardMask({}, 10), 0);
    // The order of the owned rewards does not matter: the highest is 3, so 4 follows. With 9 owned
    // out of 10 there is no next index.
    EXPECT_EQ(NextRewardMask({3, 0}, 10), 4);
    EXPECT_EQ(NextRewardMask({0, 9}, 10), std::nullopt);
}

class ShamanPower : public MenuTest {
protected:
    // The need at rank 4, the rank that Begin sets; the two have to change together.
    static constexpr int kNeed = 92;

    void Begin(GameModeEnum mode = GameModeEnum::Normal) {
        SkipIntroductions();
        CurrentProfile().ShamanRank = 4;
        RelaunchTo(Scenes::kHome);
        StartGame(mode);
    }

    // Reports ended moves without playing them, so the board stays as it is.
    static void Count(int moves) {
        for (int move = 0; move < moves; ++move)
            ShamanSkillManager::instance()->OnMovementEnd();
    }

    /// A full power over the sketched board.
    SketchedBoard Prepare(const BoardSketch& sketch) {
        // The ids start from the game's own counter, read before the bricks are laid, so that an
        // id in the returned sketch names the same brick on the real board. OnBoard and
        // FindBrickObject depend on that match.
        SketchedBoard board(sketch, Data().brickIdCounter);
        ReplaceBoard(BricksOf(sketch));
        Count(kNeed);
        driver.Wait(0.5);
        return board;
    }

    void Resume() {
        driver.Relaunch();
        AwaitMyTurn();
        driver.Step(2);
    }

    void TapShaman() {
        driver.Tap("shamanOnGame");
        driver.Step(2);
    }

    static bool LooksReady() {
        return FindObject("phShamanPowerIdleEffect") && FindObject("imgFullProgressCircle");
    }
    static bool OnBoard(const PlacedBrick& brick) { return Data().boardMatrix.Find(brick.id).has_value(); }

    // High enough that no row rises by itself.
    const BoardSketch oneWide{"a.......", "b.......", "c.......", "d.......", "e..www.."};
};

TEST_F(ShamanPower, StaysAwayWhileLocked) {
    SkipIntroductions();
    StartGame();
    PlayBadMove();
    EXPECT_FALSE(ShamanRanking::OnGame());
    EXPECT_FALSE(FindObject("ShamanBarPrefab"));
    EXPECT_EQ(Data().ShamanCurrentSkillProgress, 0);
    EXPECT_FALSE(Data().ShamanPowerActive);
}

TEST_F(ShamanPower, FillsByMovesAndSurvivesAResume) {
    Begin();
    // 90 counted moves and one played make 91, one short of the need, and the relaunch must bring
    // back that number.
    Count(kNeed - 2);
    PlayBadMove();
    driver.Step(2);
    Resume();
    EXPECT_EQ(FindObject("ShamanBarPrefab")->Get<Slider>().Value(), kNeed - 1);
    EXPECT_FALSE(LooksReady());

    PlayBadMove();
    EXPECT_TRUE(LooksReady());
    PlayBadMove();
    driver.Step(2);
    // The move after the full count adds nothing: the progress stays at 92.
    EXPECT_EQ(Data().ShamanCurrentSkillProgress, kNeed);
    Resume();
    EXPECT_TRUE(LooksReady());

    CurrentProfile().ShamanRank = 20;
    SaveProfile();
    Resume();
    EXPECT_TRUE(LooksReady()) << "a need that has fallen below the count is met";
}

TEST_F(ShamanPower, ATapLiftsTheWideBrickWhileClockAndMusicWait) {
    Begin(GameModeEnum::TimeBased);
    const PlacedBrick wide = Prepare(oneWide)['w'];
    const int score = Data().CurrentScore;
    const auto clock = SingletonManager::Instance().GameEngineTimeBased();
    KeepShot("shaman_ready");

    // The checks follow the seconds after the tap: at about 3.8 the brick hangs in the air but is
    // still in the matrix, at 4.1 it is gone and the clock runs, and by 4.6 the music is back.
    TapShaman();
    EXPECT_FALSE(LooksReady());
    driver.Wait(1.5);
    KeepShot("shaman_magic");
    driver.Wait(1.2);
    KeepShot("shaman_lift");
    driver.Wait(1.1);
    EXPECT_TRUE(OnBoard(wide));
    EXPECT_GT(FindBrickObject(wide.id)->Position().y, 5);
    EXPECT_FALSE(CanDragBricks());
    EXPECT_TRUE(clock->IsPaused());

    driver.Wait(0.3);
    EXPECT_FALSE(OnBoard(wide));
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_EQ(Mixer::MusicVolume(), 0);
    driver.Wait(0.5);
    EXPECT_EQ(Mixer::MusicVolume(), 1);

    AwaitMyTurn();
    EXPECT_THAT(BoardFaults(), IsEmpty());
    EXPECT_EQ(Data().CurrentScore, score);
    Resume();
    EXPECT_FALSE(OnBoard(wide));
    EXPECT_EQ(Data().ShamanCurrentSkillProgress, 0);
}

TEST_F(ShamanPower, ThePauseMenuLeavesTheClockHeldByTheMagic) {
    Begin(GameModeEnum::TimeBased);
    Prepare(oneWide);
    const auto clock = SingletonManager::Instance().GameEngineTimeBased();
    TapShaman();
    // Read after the tap, when the magic already holds the clock, so exact equality can be asked
    // for. The two waits of a second end before the magic does.
    const float timeLeft = clock->TimeLeft();
    driver.Tap("btnPause");
    driver.Wait(1);
    driver.Back();
    driver.Wait(1);
    EXPECT_EQ(clock->TimeLeft(), timeLeft);
    AwaitMyTurn();
    EXPECT_FALSE(clock->IsPaused());
}

TEST_F(ShamanPower, IsKeptWhileTheBoardMovesAndSpentWithoutATarget) {
    Begin();
    Prepare(oneWide);
    Do("drag 4 0 1");
    // The tap comes before the dragged board has settled, so it is refused and the full count is
    // kept.
    TapShaman();
    EXPECT_TRUE(LooksReady());

    AwaitMyTurn();
    // None of these bricks is a normal one, so the power finds no target: it is spent, the board
    // is unchanged and the player can drag at once.
    const SketchedBoard board = Prepare({"A.......", "B.......", "C.......", "D.......", "E..$$..."});
    TapShaman();
    EXPECT_FALSE(LooksReady());
    EXPECT_TRUE(CanDragBricks());
    EXPECT_EQ(Data().boardMatrix, board.matrix);
}

TEST_F(ShamanPower, LeavingInMidAirLeavesAPlayableGameWithMusic) {
    Begin();
    const PlacedBrick wide = Prepare(oneWide)['w'];
    TapShaman();
    // Two seconds in, the brick is lifted but not yet removed. Leaving now keeps the brick and
    // still costs the power.
    driver.Wait(2);
    Resume();
    EXPECT_TRUE(OnBoard(wide));
    EXPECT_FALSE(LooksReady());
    EXPECT_THAT(BoardFaults(), IsEmpty());

    Prepare(oneWide);
    TapShaman();
    driver.Wait(2);
    // Without silence here, the check for full volume in the next game would prove nothing.
    ASSERT_EQ(Mixer::MusicVolume(), 0);
    tumbra::StartGame(driver, GameModeEnum::Normal);
    AwaitMyTurn();
    EXPECT_EQ(Mixer::MusicVolume(), 1);
    PlayBadMove();
    EXPECT_THAT(BoardFaults(), IsEmpty());
}

}  // namespace
}  // namespace tumbra
