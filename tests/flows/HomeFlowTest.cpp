/*
 * Drives the home screen on a simulated device with taps, the back key, relaunches and direct
 * calls into the scene, then checks which scene, buttons, texts and dialogs result and what the
 * profile holds. The fixture's base class has already arrived at the home screen when a test body
 * starts. A test that needs another starting state edits the profile in memory and goes through
 * RelaunchTo, which saves before it launches. A plain driver.Relaunch has no such save, so the
 * values checked after it were stored by the game itself.
 */
#include "core/SingletonManager.h"
#include "core/files/IOManager.h"
#include "core/state/Constants.h"
#include "engine/data/StoredSettings.h"
#include "engine/sound/Mixer.h"
#include "engine/text/Text.h"
#include "platform/SocialLogin.h"
#include "tests/flows/MenuTest.h"
#include "tests/support/SandboxTest.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/home/HomeBottomMenuHelper.h"
#include "ui/home/Intro.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class HomeFlow : public MenuTest {
protected:
    // Looks the scene object up on each call instead of keeping a reference, because the tests
    // reload the home scene.
    static Intro& Home() { return *SingletonManager::Instance().IntroScene(); }

    // Both fields must be set before RelaunchTo, which saves the profile and launches again. One
    // started game and a gift not yet given is the state in which the tests expect the gift on
    // screen.
    void ArriveWithTheGiftDue() {
        CurrentProfile().Count_TotalGameStart = 1;
        CurrentProfile().WelcomeGiftGiven = false;
        RelaunchTo(Scenes::kHome);
    }
};

TEST_F(HomeFlow, EachButtonStartsItsGame) {
    // The tutorial runs in the Normal mode just like btnPlay, so only the flag in the third column
    // tells these two buttons apart.
    const std::tuple<std::string_view, GameModeEnum, bool> buttons[] = {
        {"btnPlayTimeBased", GameModeEnum::TimeBased, false},
        {"btnPlay", GameModeEnum::Normal, false},
        {"btnPlayMoveBased", GameModeEnum::MoveBased, false},
        {"btnTutorial", GameModeEnum::Normal, true}};
    for (const auto& [button, mode, tutorial] : buttons) {
        driver.Tap(button);
        AwaitScene(Scenes::kGame);
        EXPECT_EQ(Data().GameMode, mode) << button;
        EXPECT_EQ(Data().TutorialMode, tutorial) << button;
        // An unfinished game is resumed at launch, so without this reset the relaunch would end in
        // the game and not on the home screen the next button needs.
        IOManager::SingleInstance().ResetGameInProgress();
        RelaunchTo(Scenes::kHome);
    }
}

TEST_F(HomeFlow, AnUnfinishedGameIsResumedInsteadOfTheMenu) {
    StartGame();
    driver.Wait(0.5);
    // Copied by value, so that the later comparison is with the board as it stood before the
    // relaunch.
    const BoardMatrix board = Data().boardMatrix;

    // The launch asks for the home scene and must still end in the game.
    driver.Relaunch(Scenes::kHome);
    AwaitScene(Scenes::kGame);
    EXPECT_EQ(Data().boardMatrix, board);
}

TEST_F(HomeFlow, TheWelcomeGiftPaysOnceHoweverOftenItIsTapped) {
    // Read before the gift is due, so the expected balance is this amount plus one gift of 60.
    const int gems = CurrentProfile().Gems;
    ArriveWithTheGiftDue();
    driver.Wait(0.6);
    driver.Tap("btnContinueGameMessage");
    // The second tap follows with no wait between, while the first is still being handled; paying
    // for both would give 120 gems instead of 60.
    driver.Tap("btnContinueGameMessage");
    driver.Wait(3);
    EXPECT_THAT(Texts(), Contains(std::to_string(gems + 60)));
    EXPECT_THAT(Buttons(), Contains("btnPlay"));

    // The new launch shows that both the payment and the fact that the gift was given were stored:
    // the balance stays at 60 more and the gift's button is gone.
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(CurrentProfile().Gems, gems + 60);
    EXPECT_FALSE(FindObject("btnContinueGameMessage"));
}

TEST_F(HomeFlow, TheBackKeyCollectsTheGiftAndThenQuits) {
    ArriveWithTheGiftDue();
    // The first press is used up by the gift, so the quit count stays at 0; only the second press,
    // with nothing left open, quits.
    driver.Back();
    driver.Wait(2);
    EXPECT_TRUE(CurrentProfile().WelcomeGiftGiven);
    EXPECT_EQ(driver.Quits(), 0);
    driver.Back();
    EXPECT_EQ(driver.Quits(), 1);
}

TEST_F(HomeFlow, OnlyABetterParkedScoreIsMerged) {
    using namespace Constants::StoredSettingKey;
    // The classic score parked in the settings, 777, beats the 100 of the profile, so it is taken
    // over and its key removed. The winter score of 300 only equals the profile's, which is not
    // better, so its key stays.
    CurrentProfile().UserHighScore = 100;
    CurrentProfile().UserHighScore_Winter = 300;
    StoredSettings::SetInt(TempHighScore_Classic, 777);
    StoredSettings::SetInt(TempHighScore_Winter, 300);
    // Loads the scene without a relaunch, so the unsaved changes to the profile are still in
    // force.
    driver.LoadScene(Scenes::kHome);
    driver.Step(2);
    EXPECT_THAT(Texts(), Contains(EndsWith(": 777")));
    EXPECT_FALSE(StoredSettings::HasKey(TempHighScore_Classic));
    EXPECT_TRUE(StoredSettings::HasKey(TempHighScore_Winter));
}

TEST_F(HomeFlow, AnInstallWeekThatFoundNoServiceReadyGoesOutFromALaterHomeScreen) {
    const auto sent = [] { return std::ranges::count(JournalEvents("appevents"), "Install 7 days"); };
    // Seven days in seconds, 604800, pass before the next launch.
    driver.Skip(7 * 24 * 3600);
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(sent(), 0) << "the home screen comes up before the social network has started";
    // The key must stay unset while nothing has been sent, since it marks the event as done and a
    // later visit could not make up for it.
    EXPECT_FALSE(StoredSettings::HasKey("DAY_7"));

    // Goes back to the home screen twice. The count must then be exactly 1, so the event has to go
    // out on one of the visits and not be repeated on the other.
    for (int visit = 0; visit < 2; ++visit) {
        TapWhenReady("btnSettings");
        AwaitScene(Scenes::kSettings);
        driver.Back();
        AwaitScene(Scenes::kHome);
    }
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(StoredSettings::GetInt("DAY_7"), 1);
}

TEST_F(HomeFlow, ALoginNeverShowsOrLogsItsToken) {
    const std::string raw = R"({"access_token": "SECRET"})";
    // Two failed results in a row, one cancelled and one with an error, may leave only a single
    // panelInfo open. The cancelled one carries the token in its raw text, which no visible text
    // may contain.
    Home().OnLoginResult(platform::LoginResult{.cancelled = true, .rawResult = raw});
    Home().OnLoginResult(platform::LoginResult{.error = "a second message"});
    driver.Wait(0.5);
    EXPECT_THAT(Dialogs(), ElementsAre("panelInfo"));
    EXPECT_THAT(Texts(), Each(Not(HasSubstr("SECRET"))));
    EXPECT_FALSE(CurrentProfile().FacebookConnected);

    // Closes the message first, so that the empty dialog list below shows that a successful login
    // opens none. A result with neither the cancelled flag nor an error counts as success.
    driver.Back();
    Home().OnLoginResult(platform::LoginResult{.rawResult = raw});
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_TRUE(CurrentProfile().FacebookConnected);
    // Checked last, when all three results have been handled.
    EXPECT_FALSE(Logged("SECRET"));
}

TEST_F(HomeFlow, TheFriendsBoardKeepsOnlyItsLastRowsAndClosesToTheButtons) {
    HomeBottomMenuHelper& bar = *SingletonManager::Instance().HomeBottomMenuHelper();
    bar.ShowLeaderboard();
    // The list shrinks from round to round, so rows left over from a longer one would show. The
    // content holds one child more than there are friends: 4, then 2, then 1.
    for (const std::size_t friends : {3u, 1u, 0u}) {
        Data().friendsList.emplace(friends);
        bar.PopulateSocialLeaderBoard();
        driver.Step(2);
        EXPECT_EQ(bar.pnlSocialLBContent->Children().size(), friends + 1);
    }
    // An open panel hides the bar's own buttons; closing it brings them back and removes the close
    // button.
    EXPECT_THAT(Buttons(), Not(Contains("BtnShop")));
    driver.Tap("btnCloseBottomMenu");
    EXPECT_THAT(Buttons(), Contains("BtnShop"));
    EXPECT_THAT(Buttons(), Not(Contains("btnCloseBottomMenu")));
}

TEST_F(HomeFlow, TheBackKeyClosesAnOpenPanelOfTheBarBeforeItQuits) {
    for (const char* opener : {"btnMasks", "btnSkins"}) {
        SCOPED_TRACE(opener);
        driver.Tap(opener);
        EXPECT_THAT(Buttons(), Contains("btnCloseBottomMenu"));
        driver.Back();
        EXPECT_THAT(Buttons(), Contains("BtnShop"));
        EXPECT_EQ(driver.Quits(), 0);
    }
    // Closing by the button must release the back key as well. If the closed panel still held it,
    // the press below would be swallowed and the quit count would stay at 0.
    driver.Tap("btnSkins");
    driver.Tap("btnCloseBottomMenu");
    driver.Back();
    EXPECT_EQ(driver.Quits(), 1);
}

TEST_F(HomeFlow, APanelOfTheBarTakesTheBackKeyAgainOnceTheShopOverItHasClosed) {
    // With no gems the mask cannot be paid for, so the buy button leads to the shop, which opens
    // over the masks panel.
    CurrentProfile().Gems = 0;
    driver.Tap("btnMasks");
    driver.Tap("btnNextMask");
    TapWhenReady("btnBuyMask");
    Await("the shop", [] { return Dialogs() == std::vector<std::string>{"FullScreenshop"}; });
    driver.Wait(1);
    driver.Back();
    Await("the shop closed", [] { return Dialogs().empty(); });

    // The three presses of the back key undo one layer each: the shop, then the panel under it,
    // and only then the game.
    driver.Back();
    EXPECT_THAT(Buttons(), Contains("BtnShop"));
    EXPECT_EQ(driver.Quits(), 0);
    driver.Back();
    EXPECT_EQ(driver.Quits(), 1);
}

TEST_F(HomeFlow, AFailedLoginClosesTheFriendsBoardAndItsMessageLeavesBackQuitting) {
    TapWhenReady("BtnFacebook");
    // Closing the sandbox's login window makes the login fail, which must close the friends board
    // and show the message.
    TapWhenReady("btnSandboxClose");
    Await("the message", [] { return Dialogs() == std::vector<std::string>{"panelInfo"}; });
    EXPECT_THAT(Buttons(), Not(Contains("btnCloseBottomMenu")));
    driver.Back();
    Await("the message closed", [] { return Dialogs().empty(); });

    // Quits at the first press, which shows that neither the closed board nor the closed message
    // still takes the back key.
    driver.Back();
    EXPECT_EQ(driver.Quits(), 1);
}

TEST_F(HomeFlow, TheSwitchesFlipOnEveryTapAndOutlastTheRun) {
    driver.Tap("btnSettings");
    AwaitScene(Scenes::kSettings);
    driver.Wait(0.5);
    // One tap on the music and two on the effects: the music ends up muted, while the effects
    // return to where they started.
    for (const char* button : {"MusicOnOff", "GameFxOnOff", "GameFxOnOff"})
        driver.Tap(button);
    EXPECT_TRUE(Mixer::IsMusicMuted());

    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_TRUE(Mixer::IsMusicMuted());
    EXPECT_FALSE(Mixer::AreEffectsMuted());
}

TEST_F(HomeFlow, ASwitchKnobStandsAtTheEndOfItsTrackWhileOnAsTheLanguageReads) {
    // Which way the end of a track lies: right, or left for a language read from right to left.
    for (const auto& [language, end] : {std::pair{"English", 1.0f}, std::pair{"Arabic", -1.0f}}) {
        SCOPED_TRACE(language);
        driver.Tap("btnLanguage");
        driver.Wait(0.5);
        driver.Tap(fmt::format("btn{}", language));
        TapWhenReady("btnSettings");
        AwaitScene(Scenes::kSettings);
        // Gives the horizontal distance of the knob from the middle of its switch, positive to the
        // right. The switch is looked up on each call.
        const auto knobSide = [] {
            const Object& music = *FindObject("MusicOnOff");
            return music.Child("imgFace/imgKnob").WorldRect().Center().x - music.WorldRect().Center().x;
        };
        // Goes through both positions and ends with the music on, which is also where the next
        // language starts. The tap is left out when the profile already has the wanted value.
        for (const bool on : {true, false, true}) {
            if (CurrentProfile().MusicOn != on) driver.Tap("MusicOnOff");
            EXPECT_EQ(CurrentProfile().MusicOn, on);
            // The sign folds all four cases into one check. A knob 20 to the left in Arabic while
            // on gives -20 * -1 = 20, which passes; the same place in English gives -20 and fails.
            EXPECT_GT(knobSide() * (on ? end : -end), 0) << (on ? "on" : "off");
        }
        driver.Back();
        AwaitScene(Scenes::kHome);
    }
}

TEST_F(HomeFlow, TheBackKeyClosesTheCreditsBeforeTheSettings) {
    driver.Tap("btnSettings");
    AwaitScene(Scenes::kSettings);
    driver.Tap("btnAboutUs");
    // The exact match means that the credits leave no other button of the settings within reach.
    EXPECT_THAT(Buttons(), ElementsAre("btnCloseCredits"));
    driver.Back();
    driver.Wait(0.3);
    EXPECT_THAT(Buttons(), Contains("btnAboutUs"));
    driver.Back();
    AwaitScene(Scenes::kHome);
}

TEST_F(HomeFlow, EveryMenuReadsWellInEachChosenLanguage) {
    for (const std::string language : {"Chinese", "Arabic", "English"}) {
        SCOPED_TRACE(language);
        driver.Tap("btnLanguage");
        driver.Wait(0.5);
        driver.Tap("btn" + language);
        driver.Step(2);
        EXPECT_EQ(LocalizationService::Instance().Localization(), language);

        // Opens the gift, the leaderboard and three dialogs on top of each other, so that a single
        // pass below checks the texts of all of them.
        Home().ShowWelcomeGift();
        SingletonManager::Instance().HomeBottomMenuHelper()->ShowLeaderboard();
        for (const auto card : {UIPrefabs::panelRate, UIPrefabs::panelPolicyUpdate, UIPrefabs::panelInfo}) {
            UILoader::Instance().PushDialog(card);
        }
        ExpectEveryTextReadable();

        driver.LoadScene(Scenes::kSettings);
        driver.Tap("btnAboutUs");
        ExpectEveryTextReadable();
        // The home scene comes last because the next round starts by tapping btnLanguage there.
        for (const auto scene : {Scenes::kChallengeHome, Scenes::kHome}) {
            driver.LoadScene(scene);
            ExpectEveryTextReadable();
        }
    }
}

}  // namespace
}  // namespace tumbra
