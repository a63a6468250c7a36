#include <fmt/format.h>

#include "engine/render/Canvas.h"
#include "engine/text/Text.h"
#include "tests/flows/MenuTest.h"

namespace tumbra {
namespace {

class GameOverPage : public MenuTest {
protected:
    /// Plays a game to its end as a first game, which no revival offer holds up.
    void LoseAGame() {
        CurrentProfile().Count_TotalGameEnd = 0;
        StartGame();
        PlayBadlyToTheEnd();
        ReachGameOverPage();
    }

    /// Canvas units from each row of the page to the next, from the top: the top buttons, the result card,
    /// the buttons under it, the badges and the bottom bar.
    static std::vector<float> Bands() {
        const float unit = FindObject("CanvasGameOverFull")->WorldRect().Size().x / Canvas::kReferenceSize.x;
        std::vector<Rect> rows;
        for (const char* row : {"btnSettings", "pnlResult", "btnReplayGameOverFull", "pnlRankCircleGameOver",
                                "pnlHomeBottomBg"}) {
            rows.push_back(FindObject(row)->WorldRect());
        }
        std::vector<float> bands;
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            bands.push_back((rows[row].min.y - rows[row + 1].max.y) / unit);
        }
        return bands;
    }
};

TEST_F(GameOverPage, ATallScreenSharesItsHeightBetweenTheRows) {
    LoseAGame();
    const std::vector<float> classic = Bands();

    host.SetScreenSize(1125, 2436);
    RelaunchTo(Scenes::kHome);
    LoseAGame();
    KeepShot("gameover_tall");
    const std::vector<float> tall = Bands();
    const float added = Canvas::kReferenceSize.x * 2436 / 1125 - Canvas::kReferenceSize.y;
    for (std::size_t band = 0; band < tall.size(); ++band) {
        EXPECT_GT(tall[band] - classic[band], added / 5) << "band " << band;
    }
}

TEST_F(GameOverPage, TheXpGainShowsItsSignBeforeItsNumberInEveryLanguage) {
    for (const char* language : {"English", "Chinese", "Arabic"}) {
        Do(fmt::format("language {}", language));
        LoseAGame();
        EXPECT_THAT(FindObject("txtXpEarned")->Get<Text>().text, testing::MatchesRegex(R"(\+[0-9]+ .+)"))
            << language;
        TapWhenReady("btnGameOverFullHome");
        AwaitScene(Scenes::kHome);
    }
}

}  // namespace
}  // namespace tumbra
