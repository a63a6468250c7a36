/*
 * Sends launches and scene commands through the loader and checks where they end and what may hold
 * them up on the way: the consent dialog and the rate prompt. Most tests set up the profile, hand
 * over a command with LoadThroughLoader and await the scene it leads to. The last test needs no
 * running game: it calls the rule for the rate prompt directly, with a fixed time.
 */
#include <chrono>

#include "engine/Run.h"
#include "engine/data/StoredSettings.h"
#include "tests/flows/MenuTest.h"
#include "tests/support/SandboxTest.h"
#include "ui/loader/LoaderRules.h"

namespace tumbra {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;

class LoaderFlow : public MenuTest {
protected:
    // Makes the rate prompt due: a score above 400, a record beaten just now, the last prompt more
    // than 30 minutes ago and a third game in this session. The final wait gives the loader time
    // either to show the prompt or to go on to the game, so callers can check at once.
    void RestartAfterANewBestScore() {
        UserPref& profile = CurrentProfile();
        profile.UserHighScore = 450;
        profile.UserHighScoreLastBeaten = Time::LocalDate();
        profile.RateAppLastShowed = Time::LocalDate() - 31min;
        Data().GameNoOfSession = 3;
        Data().GameMode = GameModeEnum::Normal;
        LoadThroughLoader(SceneCommandEnum::LoadGameSingle, CommandReferrer::RestartSinglePlayer);
        driver.Wait(0.6);
    }
};

TEST_F(LoaderFlow, ANewPlayerStartsInTheTutorial) {
    CurrentProfile().TutorialPlayed = false;
    RelaunchTo(Scenes::kGame);
    EXPECT_TRUE(Data().TutorialMode);
    EXPECT_EQ(Data().GameMode, GameModeEnum::Normal);
    // The command must be used up on arrival.
    EXPECT_FALSE(Data().CurrentSceneCommand);
}

TEST_F(LoaderFlow, EverySceneWithoutAGameHasAWayHome) {
    const std::pair<SceneCommandEnum, std::string_view> routes[] = {
        {SceneCommandEnum::LoadSettings, Scenes::kSettings},
        {SceneCommandEnum::LoadChallengeHome, Scenes::kChallengeHome},
        {SceneCommandEnum::LoadLevelChallenge, Scenes::kChallengeLevel}};
    for (const auto& [command, scene] : routes) {
        // Each scene is entered twice, to be left once by the back key and once by its button,
        // which is named differently in the settings.
        for (const bool byKey : {true, false}) {
            LoadThroughLoader(command);
            AwaitScene(scene);
            byKey ? driver.Back() : driver.Tap(scene == Scenes::kSettings ? "btnBack" : "btnHome");
            AwaitScene(Scenes::kHome);
        }
    }
    // These commands lead to no scene of their own, so the loader falls back to the home screen.
    for (const auto routeless : {SceneCommandEnum::None, SceneCommandEnum::LoadChallengeScene}) {
        LoadThroughLoader(routeless);
        driver.Step();
        // The command is given from the home screen, so without this check the wait below could be
        // met by the scene that has not been left yet.
        ASSERT_EQ(Scene::ActiveName(), Scenes::kLoader);
        AwaitScene(Scenes::kHome);
    }
}

TEST_F(LoaderFlow, ConsentIsAskedUntilItIsGivenAndNeverBlocksTheWay) {
    CurrentProfile().isGDPRArea = 1;
    RelaunchTo(Scenes::kLoader);
    driver.Wait(1);
    ASSERT_THAT(Dialogs(), ElementsAre("pnlGDPRConsent"));
    // The back key closes the question without an answer: the way home is free, but consentGiven
    // stays at -1, and so the next pass through the loader asks again.
    driver.Back();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(CurrentProfile().consentGiven, -1);

    driver.Tap("btnSettings");
    driver.Wait(1);
    driver.Tap("BtnContinueAfterInterstitialFail");
    AwaitScene(Scenes::kSettings);

    // No dialog is answered this time; the home screen is reached directly, with the stored
    // consent.
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(CurrentProfile().consentGiven, 1);
}

TEST_F(LoaderFlow, EveryAnswerToTheRatePromptStartsTheWaitingGame) {
    // The second value tells whether the prompt may come again: closing or postponing it keeps
    // that right, while refusing for good or rating gives it up.
    const std::pair<std::string_view, bool> answers[] = {{"back", true},
                                                         {"tap btnClose", true},
                                                         {"tap btnNotNow", true},
                                                         {"tap btnNever", false},
                                                         {"tap btnRate", false}};
    for (const auto& [answer, asksAgain] : answers) {
        SCOPED_TRACE(answer);
        // Has to be set again in each round, because some answers switch it off.
        CurrentProfile().RateAskingAllowed = true;
        RestartAfterANewBestScore();
        ASSERT_THAT(Dialogs(), ElementsAre("pnlRateAppOverlay"));
        Do(answer);
        AwaitScene(Scenes::kGame);
        EXPECT_EQ(CurrentProfile().RateAskingAllowed, asksAgain);
    }
    // The back key, btnClose and btnNotNow are all reported as the same event, hence three times
    // in five rounds.
    EXPECT_THAT(JournalEvents("analytics"), Contains("RateWindowNotNow").Times(3));

    // The last answer was btnRate, so asking is no longer allowed, and the same restart now goes
    // straight into the game.
    RestartAfterANewBestScore();
    EXPECT_EQ(Scene::ActiveName(), Scenes::kGame);
}

TEST_F(LoaderFlow, OnlyAWebOrStoreAddressIsOpened) {
    // Only the last two may be opened. The third begins like a web address but contains a line
    // break, which rules it out as a whole.
    for (const char* address : {"file:///etc/passwd", "; rm -rf x", "https://a.example/\nb",
                                "https://a.example/b", "market://details?id=a"}) {
        StoredSettings::SetString("qURL", address);
        LoadThroughLoader(SceneCommandEnum::LoadHomeScene);
        driver.Wait(0.3);
    }
    StoredSettings::DeleteKey("qURL");
    // The exact list also fixes the order, and that each accepted address is opened once.
    EXPECT_THAT(host.device.openedUrls, ElementsAre("https://a.example/b", "market://details?id=a"));
}

TEST(RatePrompt, IsDueAfterAFreshRecordOrForARegularPlayer) {
    struct Case {
        int score;
        TimeSpan sinceRecord;
        TimeSpan sinceAsked;
        int gamesThisRun;
        int gamesEver;
        bool due;
    };
    // The prompt has two ways to be due, and each false case misses one of them by a single value.
    // A fresh record needs more than 400 points, less than 60 seconds since it was set, more than
    // 30 minutes since the last prompt and 3 games in this run. A regular player needs 100 points,
    // 6 hours since the last prompt (359 minutes are one too few) and more than 3 games ever.
    const Case cases[] = {
        {401, 59s, 31min, 3, 0, true},   {400, 59s, 31min, 3, 0, false}, {401, 60s, 31min, 3, 0, false},
        {401, 59s, 30min, 3, 0, false},  {401, 59s, 31min, 2, 0, false}, {100, 24h, 6h, 3, 4, true},
        {100, 24h, 359min, 3, 4, false}, {99, 24h, 6h, 3, 4, false},     {100, 24h, 6h, 3, 3, false}};
    // Lies well after the default date, so that subtracting up to 24 hours stays within range.
    const DateTime now = DateTime{} + 1000h;
    for (const Case& each : cases) {
        UserPref profile;
        profile.UserHighScore = each.score;
        profile.UserHighScoreLastBeaten = now - each.sinceRecord;
        profile.RateAppLastShowed = now - each.sinceAsked;
        profile.Count_TotalGameStart = each.gamesEver;
        // Held at the same value in every case, so that these two counts cannot explain a
        // different result.
        profile.Count_HomeScreenLoad = profile.Count_TotalGameEnd = 2;
        EXPECT_EQ(IsRatePromptDue(profile, each.gamesThisRun, now), each.due) << "case " << &each - cases;
    }
}

}  // namespace
}  // namespace tumbra
