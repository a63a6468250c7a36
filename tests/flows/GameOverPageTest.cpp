#include <chrono>

#include <fmt/format.h>

#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/data/StoredSettings.h"
#include "engine/render/Canvas.h"
#include "engine/text/Text.h"
#include "hud/flow/FlowRules.h"
#include "progression/ranks/CongratulationKind.h"
#include "tests/flows/MenuTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class GameOverPage : public MenuTest {
protected:
    /// As the player's first game, which offers no revival and no tip card. The winter page of the home
    /// screen offers Play alone, so another mode in winter is started as the other page would start it.
    void StartFirstGame(GameModeEnum mode = GameModeEnum::Normal) {
        CurrentProfile().Count_TotalGameStart = 0;
        CurrentProfile().Count_TotalGameEnd = 0;
        SaveProfile();
        if (mode == GameModeEnum::Normal || !CurrentProfile().IsWinter()) return StartGame(mode);
        Do(fmt::format("play {}", NameOf(mode)));
        AwaitMyTurn();
    }

    /// One drag drops a brick into the gap of the bottom row, which clears it. Answers the score.
    int ClearARow() {
        ReplaceBoard({{.row = 0, .width = 4}, {.row = 0, .column = 4, .width = 3}, {.row = 1, .column = 6}});
        DragBrick(driver, {.row = 1, .column = 6, .cells = 1});
        AwaitMyTurn();
        return Data().CurrentScore;
    }

    /// Stacks the board to the top, which ends a first game at once.
    static void Lose() {
        std::vector<StagedBrick> tower(Constants::boardHeight);
        for (int row = 0; StagedBrick & brick : tower)
            brick.row = row++;
        ReplaceBoard(tower);
    }

    static std::string PageText() { return FindObject("txtGameOverFullHighScore")->Get<Text>().text; }

    /// Whether the page's words call the score a new best.
    static bool PraisesANewBest() {
        // What follows the title of each text that praises a new best.
        for (int variant = 0; variant < 2; ++variant) {
            const std::string praise = Localized(fmt::format("GameOverBeatHighScore_{}", variant));
            const std::size_t lineBreak = praise.find('\n');
            if (lineBreak != std::string::npos &&
                PageText().find(praise.substr(lineBreak + 1)) != std::string::npos)
                return true;
        }
        return false;
    }

    static std::string BestLine(int best) { return fmt::format("{}: {}", Localized("txt_BestScore"), best); }

    /// Plays a game to its end as a first game, which no revival offer holds up.
    void LoseAGame() {
        StartFirstGame();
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

TEST_F(GameOverPage, EachModeRaisesOnlyItsOwnBestAndOnlyAStoredBestIsCalledNew) {
    using enum GameModeEnum;
    const struct {
        GameModeEnum mode;
        bool winter, scores;
        bool raisesPlayBest, raisesTimedBest;
    } cases[] = {
        {MoveBased, false, true, false, false},
        {TimeBased, false, true, false, true},
        {Normal, false, true, true, false},
        {Normal, false, false, false, false},
        // Measured against the timed best, which only the classic theme raises. Last, since the home screen
        // stays on its winter page.
        {TimeBased, true, true, false, false},
    };
    CurrentProfile().ShamanRank = kWinterRank;
    for (const auto& [mode, winter, scores, raisesPlayBest, raisesTimedBest] : cases) {
        SCOPED_TRACE(fmt::format("{}{}, {}", NameOf(mode), winter ? " in winter" : "",
                                 scores ? "a row cleared" : "no points"));
        // No best anywhere, nor one waiting to be merged.
        CurrentProfile().UserHighScore = 0;
        CurrentProfile().UserTimedHighScore = 0;
        CurrentProfile().UserHighScore_Winter = 0;
        StoredSettings::DeleteKey(Constants::StoredSettingKey::TempHighScore_Classic);
        StoredSettings::DeleteKey(Constants::StoredSettingKey::TempHighScore_Winter);
        CurrentProfile().CurrentActiveTheme = winter ? Constants::kWinterTheme : "";
        StartFirstGame(mode);
        const int score = scores ? ClearARow() : 0;
        Lose();
        ReachGameOverPage();

        const bool newBest = raisesPlayBest || raisesTimedBest;
        EXPECT_EQ(bool(FindObject("imgNewBest")), newBest);
        EXPECT_EQ(PraisesANewBest(), newBest);
        // Move Mode has no best to show; the others show the best as it stands now.
        if (mode == MoveBased) {
            EXPECT_THAT(PageText(), Not(HasSubstr(Localized("txt_BestScore"))));
        } else {
            EXPECT_THAT(PageText(), EndsWith(BestLine(newBest ? score : 0)));
        }

        TapWhenReady("btnGameOverFullHome");
        AwaitScene(Scenes::kHome);
        const int playBest = raisesPlayBest ? score : 0;
        EXPECT_THAT(Texts(), Contains(BestLine(playBest)));
        EXPECT_EQ(CurrentProfile().UserHighScore, playBest);
        EXPECT_EQ(CurrentProfile().UserTimedHighScore, raisesTimedBest ? score : 0);
        EXPECT_EQ(CurrentProfile().UserHighScore_Winter, 0);
    }
}

TEST_F(GameOverPage, TheBackKeyLeadsHomeOnceEveryDialogOverThePageHasClosed) {
    const auto nothing = [] {};
    const auto piggyPromptDue = [] {
        CurrentProfile().PiggyBankAmount = 500;
        CurrentProfile().PiggyBankOfferEndDate = Time::LocalDate() + std::chrono::hours(100);
        CurrentProfile().PiggyPopupLastShown = {};
        CurrentProfile().PiggyPopupPromptState = 0;
    };
    // Over the page, once the XP dialog has gone.
    const auto piggyAlone = [this] {
        Await(
            "the piggy bank alone over the page",
            [] {
                return FindObject("CanvasGameOverFull") &&
                       Dialogs() == std::vector<std::string>{"pnlPiggyPanelOverlay"};
            },
            30);
    };
    const struct {
        const char* way;
        std::function<void()> prepare, open;
        bool closeByKey;
    } cases[] = {
        {"the masks, closed by the key", nothing,
         [this] {
             ReachGameOverPage();
             TapWhenReady("pnlGameOverFullShamanHolder");
         },
         true},
        {"the piggy bank's prompt at the end, closed by its button", piggyPromptDue, piggyAlone, false},
        {"the piggy bank's prompt at the end, closed by the key", piggyPromptDue, piggyAlone, true},
        {"the piggy bank opened while the board is eaten, closed by the key", nothing,
         [&] {
             TapWhenReady("btnPiggy");
             piggyAlone();
         },
         true},
        {"the offer", nothing,
         [this] {
             ReachGameOverPage();
             TapWhenReady("pnlSpecialOffer");
         },
         false},
    };
    for (const auto& [way, prepare, open, closeByKey] : cases) {
        SCOPED_TRACE(way);
        prepare();
        StartFirstGame();
        Lose();
        open();
        AwaitButton("btnClose");
        driver.Wait(0.5);
        closeByKey ? driver.Back() : driver.Tap("btnClose");
        Await("the page alone", [] { return Dialogs().empty(); });
        ASSERT_TRUE(FindObject("CanvasGameOverFull"));

        driver.Back();
        AwaitScene(Scenes::kHome);
    }
}

}  // namespace
}  // namespace tumbra
