// Measures the level table: scripted players play the real game, each game as a new player with its own seed.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fmt/core.h>

#include "app/Options.h"
#include "core/board/BoardRules.h"
#include "core/board/GameLogic.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/BoardPlay.h"

namespace tumbra {
namespace {

constexpr int kGames = 200;
// Ends a game that would go on and on. Its figures count as they stand, so 1000 in the moves
// column can mean a game that was cut off.
constexpr int kMostMoves = 1000;
/// Only the animations are hurried; the rules take no notice of time.
constexpr float kTimeScale = 10;
// The player picks with a generator of its own, made from the game's seed and this number, so its
// picks use up none of the game's random numbers.
constexpr std::uint64_t kPlayerStream = 100;

// The two switches are independent; Measure plays all four combinations.
struct Setup {
    bool generatedRows = false;
    bool seeksClears = false;
};

struct Outcome {
    int moves = 0;
    int level = 1;
    int score = 0;
    /// The rows cleared before the last level was reached.
    int rowsOfFinishedLevels = 0;
};

/// The combo grows with every row that is cleared after a move.
int RowsOfCombo(int multiplier) {
    // Counts the steps from 0 up to the multiplier, so a move that clears nothing, with a
    // multiplier of 0, gives 0 rows. The loop ends only because NextComboMultiplier returns more
    // than it is given.
    int rows = 0;
    for (int combo = 0; combo < multiplier; combo = NextComboMultiplier(combo)) {
        ++rows;
    }
    return rows;
}

/// False once the game has ended.
bool WaitForTurn(Driver& driver) {
    if (!WaitForBoard(driver)) throw DriveError("the board did not come to rest");
    return !GameLogic::SingleInstance().levelOver.has_value();
}

Outcome PlayOneGame(Setup setup, std::uint64_t seed) {
    // A new folder for each game keeps saved progress from reaching the next one. It is declared
    // first and so outlives the host and the driver that work in it.
    const platform::TemporaryFolder folder;
    HeadlessHost host(folder.Path());
    host.seed = seed;
    Driver driver(host);
    driver.Relaunch();

    GameData& data = GameData::SingleInstance();
    SkipIntroductions();
    // Set before the game starts, so that one choice holds for the whole game.
    data.CurrentUserPref.UseNewAlgorithm = setup.generatedRows;
    StartGame(driver, GameModeEnum::MoveBased);
    Time::SetScale(kTimeScale);

    platform::Random random(seed, kPlayerStream);
    Outcome outcome;
    int rows = 0;
    // The count goes up before running is tested again, so the move that ends the game is counted
    // too.
    for (bool running = WaitForTurn(driver); running && outcome.moves < kMostMoves; ++outcome.moves) {
        DragBrick(driver, PickMove(data.boardMatrix, setup.seeksClears, random).value());
        running = WaitForTurn(driver);
        rows += RowsOfCombo(data.CurrentBonusMultiplier);
        // Takes in the rows of the move that reached the level. If the first move clears 3 rows
        // and the second clears 2 and reaches level 2, this becomes 5; later rows count only once
        // another level is reached.
        if (data.CurrentLevel > outcome.level) outcome.rowsOfFinishedLevels = rows;
        outcome.level = data.CurrentLevel;
    }
    outcome.score = data.CurrentScore;
    return outcome;
}

/// "10th percentile / median / 90th percentile".
std::string Spread(std::vector<Outcome> games, int Outcome::*figure) {
    // Sorts its own copy, as the caller needs the same games for the other columns.
    std::ranges::sort(games, {}, figure);
    // With 200 games these are the entries 20, 100 and 180 of the sorted list. An empty list makes
    // at throw.
    const auto at = [&](std::size_t percent) { return games.at(games.size() * percent / 100).*figure; };
    return fmt::format("{} / {} / {}", at(10), at(50), at(90));
}

std::string RowsPerLevel(const std::vector<Outcome>& games) {
    double rows = 0;
    int levels = 0;
    for (const Outcome& game : games) {
        rows += game.rowsOfFinishedLevels;
        // A game that ends on level 4 has finished 3. Rows and levels are summed over all games
        // before dividing: 30 rows in 3 levels and 10 rows in 2 give 40 / 5 = 8.0, not the mean of
        // 10 and 5.
        levels += game.level - 1;
    }
    return levels == 0 ? "-" : fmt::format("{:.1f}", rows / levels);
}

void Measure(const Options& options) {
    const std::uint64_t firstSeed = options.seed.value_or(1);
    fmt::print("| rows | player | moves | level | score | rows a level |\n|---|---|---|---|---|---|\n");
    for (const Setup setup : {Setup{false, false}, {false, true}, {true, false}, {true, true}}) {
        std::vector<Outcome> games;
        // Every setup gets the same seeds, 1 to 200 unless the options name another first one.
        for (std::uint64_t seed = firstSeed; seed < firstSeed + kGames; ++seed) {
            games.push_back(PlayOneGame(setup, seed));
        }
        fmt::print("| {} | {} | {} | {} | {} | {} |\n", setup.generatedRows ? "generator" : "brick set",
                   setup.seeksClears ? "clearing" : "random", Spread(games, &Outcome::moves),
                   Spread(games, &Outcome::level), Spread(games, &Outcome::score), RowsPerLevel(games));
        // Shows each row of the table as soon as its games are done, also when the output goes to
        // a file or a pipe.
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace tumbra

int main(int argc, char** argv) {
    return tumbra::RunProgram({"tumbra-balance",
                               "Lets scripted players play Tumbra, and prints how far they get: the 10th "
                               "percentile, the median and the 90th percentile of their games.",
                               tumbra::Measure},
                              argc, argv);
}
