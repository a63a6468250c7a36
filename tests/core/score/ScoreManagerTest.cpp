/*
 * Checks the points for a cleared brick, with the text that rises from it, and the best scores
 * kept when a game ends. The second part seeds and saves a profile, sets mode and score, ends the
 * game and then reads the profile back from its file, so a best that changed only in memory would
 * fail.
 */
#include "core/score/ScoreManager.h"
#include "engine/text/Text.h"
#include "hud/effects/RisingPointText.h"
#include "tests/support/BoardTest.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using Scoring = BoardTest;
using HighScoreTest = StateTest;

TEST_F(Scoring, PointsRiseFromTheMiddleOfTheirBrick) {
    // Points are the brick's width times the multiplier: 4 * 36 = 144.
    for (const auto& [multiplier, points] : {std::pair{1, 4}, {8, 32}, {36, 144}}) {
        Data().CurrentScore = 0;
        ScoreManager::SingleInstance().SetScore(2, 5, 4, multiplier, Constants::colorB);
        EXPECT_EQ(Data().CurrentScore, points);

        // Texts of earlier rounds may still be rising, so the last one found is used.
        const Object& object = FindComponents<RisingPointText>().back()->Owner();
        const Text& text = object.Get<Text>();
        EXPECT_EQ(text.text, std::to_string(points));
        // A brick 4 wide from column 2 covers columns 2 to 5, with its middle at 3.5. The drawn
        // ink is measured, not the object's origin, so numbers of any length must be centred.
        EXPECT_NEAR(object.WorldTransform().Apply(text.InkRect().Center()).x, 3.5f, 0.15f);
    }
}

TEST_F(HighScoreTest, EachThemeAndModeKeepsItsOwn) {
    using enum GameModeEnum;
    const struct {
        const char* theme;
        GameModeEnum mode;
        int score;
        // The three bests after the game, in the order normal, timed, winter. A score equal to the
        // best changes nothing, and neither does a winter game in timed mode.
        std::array<int, 3> normalTimedWinter;
    } cases[]{
        {"", Normal, 150, {150, 100, 100}},       {"", Normal, 100, {100, 100, 100}},
        {"", TimeBased, 150, {100, 150, 100}},    {"", MoveBased, 150, {100, 100, 100}},
        {"winter", Normal, 150, {100, 100, 150}}, {"winter", TimeBased, 150, {100, 100, 100}},
    };
    for (const auto& [theme, mode, score, normalTimedWinter] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", theme, NameOf(mode), score));
        // Replacing the whole profile also clears the date of the last beaten score, so a date
        // found afterwards was set in this round.
        CurrentProfile() = {.UserHighScore = 100,
                            .UserTimedHighScore = 100,
                            .UserHighScore_Winter = 100,
                            .CurrentActiveTheme = theme};
        SaveProfile();
        Data().GameMode = mode;
        Data().CurrentScore = score;
        const GameResult result = ScoreManager::SingleInstance().SaveScoreOnLevelEnd();

        const UserPref saved = Io().GetUserPref().value();
        const std::array bests{saved.UserHighScore, saved.UserTimedHighScore, saved.UserHighScore_Winter};
        EXPECT_EQ(bests, normalTimedWinter);
        EXPECT_EQ(result.newBest, (bests != std::array{100, 100, 100}));
        // This is the best from before the game: a score of 150 still reports 100. Move mode keeps
        // no best and reports no value.
        EXPECT_EQ(result.best, mode == MoveBased ? std::nullopt : std::optional(100));
        // The date belongs to the normal best alone; a new timed or winter best leaves it unset.
        EXPECT_EQ(saved.UserHighScoreLastBeaten != DateTime{}, saved.UserHighScore > 100);
    }
}

}  // namespace
}  // namespace tumbra
