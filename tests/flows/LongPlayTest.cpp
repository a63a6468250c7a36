#include "core/levels/LevelDiff.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "tests/support/GameTest.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/BoardPlayer.h"

namespace tumbra {
namespace {

constexpr int kPlayers = 8;
constexpr int kMovesEach = 2500;

class LongPlay : public GameTest, public ::testing::WithParamInterface<int> {};

// The players differ in skill, in where their rows come from, and in how much game time passes in a frame.
TEST_P(LongPlay, TheBoardIsSoundBeforeEveryMove) {
    const int seed = GetParam();
    host.seed = seed;
    driver.Relaunch();
    SkipIntroductions();
    CurrentProfile().UseNewAlgorithm = seed % 2 == 1;
    BoardPlayer player(driver, seed, seed < 2 ? 0 : 100 - seed);

    for (int move = 0; move < kMovesEach; ++move) {
        player.AwaitTurn();
        ASSERT_THAT(BoardFaults(), ::testing::IsEmpty()) << "before move " << move;
        Time::SetScale(move % 100 == 0 ? 1 : static_cast<float>(6 + seed));
        // Long enough for a fidget and a hint to be under way.
        if (move % 50 == 25) driver.Step(60 + move % 37);
        player.Move();
        ASSERT_EQ(driver.Errors(), 0) << "at move " << move;
        ClearLog();
        // The generator's queue only grows, and every save writes all of it.
        LevelDiff::Instance().SetBlockGroupQueue({LevelDiff::Instance().BlockGroupQueue().front()});
    }
    EXPECT_GT(player.Games(), 1);
}
INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, ::testing::Range(0, kPlayers));

/// The state of the game a third of a second into each move, and in which frame that is.
std::vector<std::string> Record(std::uint64_t seed) {
    const platform::TemporaryFolder folder;
    HeadlessHost host(folder.Path());
    host.seed = seed;
    Driver driver(host);
    driver.Relaunch();
    SkipIntroductions();
    BoardPlayer player(driver, 1, 90);

    std::vector<std::string> record;
    for (int move = 0; move < 60; ++move) {
        player.AwaitTurn();
        player.Move();
        driver.Step(20);
        record.push_back(std::to_string(Time::FrameCount()) + driver.Execute("state"));
    }
    return record;
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameGame) {
    const std::vector<std::string> game = Record(7);
    EXPECT_TRUE(Record(7) == game);
    EXPECT_FALSE(Record(8) == game);
}

}  // namespace
}  // namespace tumbra
