/*
 * Plays through the social login and the friends' leaderboard against a sandbox that can be told
 * to fail, delay or go offline. Most tests log in from the home screen, then compare the rows on
 * screen with the profile and with journals of what reached the login, the backend and analytics.
 * Relaunches show what a session keeps: the login, its absence after a logout, and scores still
 * waiting to be sent.
 */
#include <filesystem>
#include <fstream>

#include "core/SingletonManager.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "platform/GameBackend.h"
#include "platform/Renderer.h"
#include "platform/SocialLogin.h"
#include "services/sharing/Sharing.h"
#include "services/social/SocialFBManager.h"
#include "services/social/SocialLeaderBoardItemGUI.h"
#include "tests/flows/MenuTest.h"
#include "tests/support/SandboxTest.h"
#include "ui/home/Intro.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using namespace ::testing;
using platform::GameBackend;

class SocialFlow : public MenuTest {
protected:
    // Keeps ads and the request for a rating from getting in front of the buttons that these tests
    // tap.
    SocialFlow() {
        Do("sandbox ads.nofill true");
        CurrentProfile().RateAskingAllowed = false;
        driver.Wait(0.5);
    }

    // The choice is a button on the sandbox's login sheet. Success is not checked, since some
    // callers pick a button that makes the login fail; the wait leaves time for the replies.
    void LogIn(std::string_view choice = "btnLoginAccept") {
        TapWhenReady("BtnFacebook");
        TapWhenReady(choice);
        driver.Wait(1.5);
    }

    void OpenSettings() {
        TapWhenReady("btnSettings");
        AwaitScene(Scenes::kSettings);
    }

    void LoseAGame() {
        StartGame();
        PlayBadlyToTheEnd();
        ReachGameOverPage();
        // Gives the page time for its silent reconnect, whose results callers check at once.
        driver.Wait(1);
    }

    static auto Rows() { return FindComponents<SocialLeaderBoardItemGUI>(); }
    static bool HasPlaceholder(const SocialLeaderBoardItemGUI& row) {
        return row.imgPhoto->Get<Image>().picture.Name() == "nobody";
    }
    static bool ShowsFailure() { return Shows(Localized("txt_FacebookLoginFailed")); }
    static bool IsLoggedIn() { return Service<platform::SocialLogin>().IsLoggedIn(); }
};

TEST_F(SocialFlow, ALoginFillsTheBoardAndItsTokenGoesNowhere) {
    CurrentProfile().UserHighScore = 12000;
    LogIn();

    const auto rows = Rows();
    // Nine friends and the player. With 12000 points the player comes third, which is index 2 but
    // place 3.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[2]->txtName->text, "Sandy");
    EXPECT_EQ(rows[2]->txtScore->text, "12000");
    for (const auto& row : rows) {
        EXPECT_FALSE(HasPlaceholder(*row)) << row->name;
        EXPECT_EQ(row->imgOwnRow->IsActive(), row->place == 3);
    }
    EXPECT_TRUE(CurrentProfile().FacebookConnected);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(JournalLines("analytics"), Contains(HasSubstr(R"("FriendCount":9)")));

    const std::string token = Service<platform::SocialLogin>().CurrentToken()->text;
    EXPECT_FALSE(Logged(token));
    // Searches every file that the game has written, whatever its name, so a token saved in a new
    // place is found too.
    for (const auto& file : std::filesystem::recursive_directory_iterator(host.files.Folder())) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}).find(token), std::string::npos) << file;
    }
}

// One way for a login to go wrong: the sandbox command that prepares it, the button tapped on the
// login sheet, and the state expected afterwards.
struct Setback {
    const char* name;
    const char* sandboxSwitch;
    const char* choice;
    bool showsMessage, keepsBoardOpen, isLoggedIn, isConnected;
};

class SocialSetback : public SocialFlow, public WithParamInterface<Setback> {};

// Each case stops at a different stage and must keep what came before it. A failed connection
// leaves the player logged in but not connected; a failed leaderboard leaves both in place and
// shows no message. In none of them may a friends list appear or the game's time stay stopped.
TEST_P(SocialSetback, EndsTheLoginAsFarAsItGot) {
    const Setback& setback = GetParam();
    Do(fmt::format("sandbox {}", setback.sandboxSwitch));
    LogIn(setback.choice);
    EXPECT_EQ(ShowsFailure(), setback.showsMessage);
    // The panel for an empty board stands for the board being open, as no case here has rows to
    // show.
    EXPECT_EQ(bool(FindObject("pnlNoScores")), setback.keepsBoardOpen);
    EXPECT_EQ(IsLoggedIn(), setback.isLoggedIn);
    EXPECT_EQ(CurrentProfile().FacebookConnected, setback.isConnected);
    EXPECT_FALSE(Data().friendsList);
    EXPECT_EQ(Time::Scale(), 1);
}

// The last argument names each case after its first field, so these names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , SocialSetback,
    Values(Setback{"Cancelled", "online true", "btnSandboxClose", true, false, false, false},
           Setback{"NoFriends", "online true", "btnLoginWithoutFriends", true, false, true, false},
           Setback{"Offline", "online false", "btnLoginAccept", true, false, false, false},
           Setback{"Login", "login.fail true", "btnLoginAccept", true, false, false, false},
           Setback{"Connect", "connect.fail true", "btnLoginAccept", true, true, true, false},
           Setback{"Leaderboard", "leaderboard.fail true", "btnLoginAccept", false, true, true, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(SocialFlow, TheGameOverPageReconnectsSilentlyInALaterRun) {
    LogIn();
    RelaunchTo(Scenes::kHome);
    LoseAGame();
    EXPECT_EQ(Rows().size(), 10u);
    // The journal covers both runs, so a single request means that the second run did not ask the
    // player again.
    EXPECT_THAT(JournalEvents("login"), ElementsAre("asked", "granted"));
    // Each connection posts a score, in the first run and at the reconnect, and the lost game
    // posts its own: 2 + 1 = 3.
    EXPECT_THAT(JournalEvents("backend"), Contains("LbScore").Times(3)) << "two connections and a game";
}

// The login itself is kept across the relaunch, but without access to friends it never gets as far
// as the backend, in either run.
TEST_F(SocialFlow, ASessionWithoutFriendsFailsAgainAtTheSilentReconnect) {
    LogIn("btnLoginWithoutFriends");
    RelaunchTo(Scenes::kHome);
    StartGame();
    PlayBadlyToTheEnd();
    Await("the message on the game-over page", ShowsFailure, 30);
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_THAT(JournalEvents("backend"), IsEmpty());
}

TEST_F(SocialFlow, WithoutALoginTheGameOverPageOnlyOffersOneAndSharesNothing) {
    LoseAGame();
    EXPECT_TRUE(Offers("BtnFacebook"));
    EXPECT_THAT(JournalLines("login"), IsEmpty());
    EXPECT_THAT(JournalLines("backend"), IsEmpty());

    driver.Tap("btnGameOverFullShare");
    EXPECT_THAT(JournalEvents("analytics"), Contains("Scoreshared").Times(1));
    // A tap on the share button is counted in analytics but writes no picture; only the routine
    // started below does.
    EXPECT_FALSE(host.files.Exists("savedShare.png"));

    Sharing& sharing = *FindComponent<Sharing>();
    sharing.StartRoutine(sharing.PostScreenshot2());
    driver.Wait(4.9);
    // After 4.9 seconds the picture is already saved while the share button is still away. The
    // picture covers just the top panel, as its size shows.
    EXPECT_FALSE(Offers("btnGameOverFullShare"));
    const auto picture = Service<platform::Renderer>().DecodeImage(host.files.Read("savedShare.png").value());
    EXPECT_EQ(Vec2(picture.value().width, picture->height), FindObject("pnlGameOverTop")->Size());

    LogIn("btnSandboxClose");
    EXPECT_TRUE(ShowsFailure());
    driver.Back();
    AwaitButton("btnGameOverFullShare");
}

TEST_F(SocialFlow, TheSettingsScreenLogsInAndOutWithoutABar) {
    OpenSettings();
    // The first login is closed without an answer, to show that the button can be used again
    // afterwards.
    TapWhenReady("btnLogin");
    TapWhenReady("btnSandboxClose");
    TapWhenReady("btnLogin");
    TapWhenReady("btnLoginAccept");
    Await("the friends", [] { return Data().friendsList.has_value(); });

    TapWhenReady("btnFacebookLogout");
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(JournalEvents("backend").back(), "disconnect");
    // Only a relaunch shows that the logout was stored and that the next run does not log in by
    // itself.
    RelaunchTo(Scenes::kHome);
    driver.Wait(0.5);
    EXPECT_FALSE(IsLoggedIn());
    EXPECT_FALSE(CurrentProfile().FacebookConnected);
}

TEST_F(SocialFlow, RepliesMayArriveAfterTheirSceneHasGone) {
    // Photos take 3 seconds but LogIn() waits only 1.5, so their replies are still due when the
    // settings open. The reconnect's reply, 2 seconds away, is overtaken in the same way.
    Do("sandbox web.delay 3");
    LogIn();
    Do("sandbox connect.delay 2");
    SocialFBManager::ReconnectSilently();
    // Cleared after the reconnect has started, so a list found at the end can only come from the
    // late reply.
    Data().friendsList.reset();
    OpenSettings();
    driver.Wait(3);
    EXPECT_TRUE(Data().friendsList);
}

TEST_F(SocialFlow, AScorePostedOfflineIsDeliveredInALaterRun) {
    LogIn();
    Do("sandbox online false");
    SocialFBManager::SendScore(30000);
    RelaunchTo(Scenes::kHome);
    driver.Wait(1);
    // Still offline in the second run, so the score must be kept and not yet delivered.
    EXPECT_THAT(JournalLines("backend"), Each(Not(HasSubstr("30000"))));

    Do("sandbox online true");
    TapWhenReady("BtnFacebook");
    driver.Wait(1);
    // Exactly once: the score kept from the earlier run must not be sent again along with the new
    // connection.
    EXPECT_THAT(JournalLines("backend"), Contains(HasSubstr("30000")).Times(1));
    EXPECT_EQ(Rows().at(0)->score, 30000);
}

TEST_F(SocialFlow, WinterPostsNoScoreButReadsTheBoard) {
    CurrentProfile().CurrentActiveTheme = "winter";
    LogIn();
    EXPECT_THAT(JournalEvents("backend"), ElementsAre("connect", "leaderboard"));
    // Only the nine friends: without a posted score the player has no row.
    EXPECT_EQ(Rows().size(), 9u);
}

// Of the three entries, one has no score and one has no id, so only the last gets a row. Its score
// does not fit into 32 bits, its name contains markup that must appear as plain text, and its id
// contains characters that would change the address of the photo unless they are encoded.
TEST_F(SocialFlow, StrangeEntriesDoNoHarm) {
    struct StrangeBackend final : GameBackend {
        void Connect(const ConnectRequest&, Answer answer) override { answer(""); }
        void Disconnect() override {}
        void PostDurably(Event, Answer) override {}
        void ReadSocialLeaderboard(const LeaderboardRequest&,
                                   std::function<void(const Leaderboard&)> answer) override {
            // Answers within the call itself, so the caller must be ready for a reply before the
            // request returns.
            answer(
                {.entries = {{"sandbox-101", "Scoreless", {}},
                             {{}, "Anonymous", 7},
                             {"sandbox-102/picture?width=9&", "<size=300>Big</size> Name", 5'000'000'000}}});
        }
    };
    // Must come before the login, which is when the backend is first used.
    Registry::Current().Provide<GameBackend>(std::make_shared<StrangeBackend>());
    LogIn();

    ASSERT_EQ(Rows().size(), 1u);
    const SocialLeaderBoardItemGUI& row = *Rows().front();
    EXPECT_FALSE(row.txtName->richText);
    EXPECT_EQ(row.txtScore->text, "5000000000");
    EXPECT_TRUE(HasPlaceholder(row));
    EXPECT_THAT(JournalLines("web"), ElementsAre(HasSubstr("/sandbox-102%2Fpicture%3F")));
    // The count is one less than the rows, as in the full board with 10 rows and 9 friends.
    EXPECT_THAT(JournalLines("analytics"), Contains(HasSubstr(R"("FriendCount":0)")));
}

TEST_F(SocialFlow, TheHomeScreensOwnLoginReadsThePublicProfile) {
    Intro& home = *SingletonManager::Instance().IntroScene();
    // Without a login the request must leave the id unset; the same call after the login fills it
    // in.
    home.GetPublicProfile();
    driver.Wait(0.5);
    EXPECT_FALSE(CurrentProfile().UserFacebookId);

    home.btnFacebookLoginClicked();
    TapWhenReady("btnLoginAccept");
    Await("the login", [] { return CurrentProfile().FacebookConnected; });
    home.GetPublicProfile();
    driver.Wait(0.5);
    EXPECT_EQ(CurrentProfile().UserFacebookId, "sandbox-100");
}

TEST_F(SocialFlow, OnlyADevelopmentBuildHasTheDebugButtons) {
    StartGame();
    EXPECT_FALSE(FindObject("btnDebugNewRow"));

    // Set before the relaunch, because the buttons are decided on when the game starts.
    host.developmentBuild = true;
    driver.Relaunch();
    Do("play Normal");
    AwaitMyTurn();
    // Counted before the tap, as the board already holds bricks and only the increase proves the
    // new row.
    const std::size_t bricks = Data().boardMatrix.Bricks().size();
    driver.Tap("btnDebugNewRow");
    EXPECT_GT(Data().boardMatrix.Bricks().size(), bricks);

    // The file is named after the clock, year first: 3 February 2031, 04:05:06 becomes
    // 20310203040506. A fixed time makes the name predictable.
    host.clock.Set(ToDateTime({2031, 2, 3, 4, 5, 6}));
    driver.Tap("btnDebugScreenshot");
    EXPECT_TRUE(host.files.Exists("20310203040506.png"));
    // The button disappears for the screenshot and has to be back within 0.6 seconds.
    EXPECT_FALSE(Offers("btnDebugScreenshot"));
    AwaitButton("btnDebugScreenshot", 0.6);
}

}  // namespace
}  // namespace tumbra
