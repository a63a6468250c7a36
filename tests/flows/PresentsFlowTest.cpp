/*
 * Follows a present from the brick that carries it to the player. Clearing the brick's row offers
 * the present in a pop-up or, once that has been shown on the same day, in a side panel with a
 * countdown. A video watched to its end pays the reward, while a countdown that runs out sends the
 * gems to the piggy bank. Data().currentPresentObject holds the present until it is handed over
 * and keeps further ones from coming. The tests therefore check, besides the balances, that this
 * field is emptied at the right moment and that leaving or relaunching neither loses nor doubles a
 * present.
 */
#include <fmt/format.h>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "engine/Run.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "progression/presents/PresentBlockPanel.h"
#include "progression/presents/PresentPopupPanel.h"
#include "services/events/AnalyticsInterface.h"
#include "services/events/QxAdjust.h"
#include "services/events/QxAnalytics.h"
#include "tests/flows/MenuTest.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

constexpr std::string_view kPopup = "pnlPresentPopupOverlay";
/// A present brick above the one gap of a row; `drag 1 0 4` drops it in and clears the row.
constexpr std::string_view kPresentOverGap =
    R"(board [{"row":0,"column":0,"width":4},{"row":0,"column":5,"width":3},{"row":1,"column":0,"type":"Present"}])";
// Seconds to wait for a sandbox video to play through and, below, for the reward to be collected.
// Together they make the 9.5 seconds between the tap and the check of the balances.
constexpr double kWholeVideo = 6;
constexpr double kCollection = 3.5;

enum class Route { Popup, Panel };
enum class Reward { Gems, Smasher };

// Fetches the panel anew on each call, because a relaunch builds another one. It needs a running
// game, since the canvas manager is dereferenced unchecked.
PresentBlockPanel& SidePanel() {
    return SingletonManager::Instance().CanvasManager()->pnlPresentBlockContainer->Get<PresentBlockPanel>();
}

class PresentsFlow : public MenuTest {
protected:
    // Starts a game and from then on collects the analytics events whose names begin with video_,
    // each as its name followed by its properties as JSON. Call it before the present is cleared,
    // or the events Logged counts will be missing.
    void StartGameWithVideos() {
        driver.Wait(1);
        StartGame();
        QxAnalytics::Qx()->OnHandedOver.Subscribe(
            QxAdjust::inst(), [this](auto& name, auto& props, auto& ints) {
                if (name.starts_with("video_"))
                    tracked.push_back(name + QxAUtils::DictionaryToJson(props, ints));
            });
    }

    /// Today's pop-up has been shown, so that the present goes to the side panel.
    void SendPresentsToThePanel() { CurrentProfile().LastDisplayDay_PresentPopup = host.clock.Now(); }

    // The order matters: the board is laid out, the present is given its content, and only then
    // does the drag clear it. The row has widths 4 and 3 with a gap at column 4, so the present
    // brick of width 1 completes its eight columns.
    void ClearPresentBrick(std::string_view present = "Gem 12") {
        Do(kPresentOverGap);
        Do(fmt::format("present {}", present));
        Do("drag 1 0 4");
    }

    void AwaitPopup() {
        // Waits for exactly one pop-up, so a second one on top would also make this fail.
        Await("the present pop-up", [] { return std::ranges::count(Dialogs(), kPopup) == 1; });
        driver.Wait(0.5);
    }
    // The panel counts as arrived once its button is there and the countdown is running; the tests
    // measure their waits from this point.
    void AwaitPanel() {
        AwaitButton("btnWatchPresent");
        Await("the countdown", [] { return SidePanel().CountDownActive; });
    }

    // Counts the tracked lines that contain the text anywhere, in the name or in the properties,
    // so a test can tell one event from a repeated one.
    int Logged(std::string_view step) const {
        return static_cast<int>(std::ranges::count_if(
            tracked, [&](const std::string& line) { return line.find(step) != std::string::npos; }));
    }

    // The amount counted towards the day's limit on rewards, which is separate from the balance of
    // gems and from the content of the piggy bank.
    static int Tally() { return CurrentProfile().amountLastRewardDay_PiggyBank; }
    static int SmasherCount() { return Data().CurrentGameBoosters.Get(BoosterName::CleanBoard).Count; }
    static bool BoardTakesGestures() { return SingletonManager::Instance().Main()->gestureInput->IsActive(); }

    std::vector<std::string> tracked;
};

class PresentByVideo : public PresentsFlow, public ::testing::WithParamInterface<std::pair<Route, Reward>> {};

// Runs the whole way for both routes and both kinds of reward, so most checks compare with a
// condition on the parameters: a Gems case also proves that no smasher was given, and the other
// way round.
TEST_P(PresentByVideo, ReachesThePlayerFromItsBrickOnce) {
    const auto [route, reward] = GetParam();
    StartGameWithVideos();
    // Must come before the brick is cleared, since that is when the choice between pop-up and
    // panel falls.
    if (route == Route::Panel) SendPresentsToThePanel();
    const int gems = CurrentProfile().Gems;
    const int smashers = SmasherCount();

    ClearPresentBrick(reward == Reward::Gems ? "Gem 12" : "CleanBoard");
    if (route == Route::Popup) {
        AwaitPopup();
        // The board behind the pop-up is locked; the check after the reward makes sure that it is
        // released again.
        EXPECT_FALSE(BoardTakesGestures());
        EXPECT_EQ(Shows("x12"), reward == Reward::Gems);
        EXPECT_EQ(FindComponent<PresentPopupPanel>()->pnlBoosterSmasher->IsActive(),
                  reward == Reward::Smasher);
        TapWhenReady("btnOpenPresent");
    } else {
        AwaitPanel();
        EXPECT_EQ(Shows("12"), reward == Reward::Gems);
        EXPECT_EQ(SidePanel().pnlBoosterSmasher->IsActive(), reward == Reward::Smasher);
        TapWhenReady("btnWatchPresent");
    }
    driver.Wait(kWholeVideo + kCollection);

    EXPECT_EQ(CurrentProfile().Gems, gems + (reward == Reward::Gems ? 12 : 0));
    EXPECT_EQ(SmasherCount(), smashers + (reward == Reward::Smasher ? 1 : 0));
    // Gems count towards the day with their own number, 12, whereas a smasher counts as 40.
    EXPECT_EQ(Tally(), reward == Reward::Gems ? 12 : 40);
    EXPECT_FALSE(Data().currentPresentObject);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(SidePanel().isShowing);
    EXPECT_TRUE(BoardTakesGestures());
    // A present won by video bypasses the piggy bank.
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 0);
    EXPECT_EQ(Logged("REWARDED"), 1);
    EXPECT_EQ(Logged("POPUP_CLOSE"), 0) << "a rewarded pop-up sends nothing on to the panel";

    // Waits once more, so that a second payment arriving late would show as 24 gems instead of 12.
    driver.Wait(5);
    EXPECT_EQ(CurrentProfile().Gems, gems + (reward == Reward::Gems ? 12 : 0));
}

// Builds readable names such as PopupGems. The test framework requires them to be unique and free
// of spaces.
std::string CaseName(const ::testing::TestParamInfo<PresentByVideo::ParamType>& test) {
    return std::string(test.param.first == Route::Popup ? "Popup" : "Panel") +
           (test.param.second == Reward::Gems ? "Gems" : "Smasher");
}

INSTANTIATE_TEST_SUITE_P(Presents, PresentByVideo,
                         ::testing::Values(std::pair(Route::Popup, Reward::Gems),
                                           std::pair(Route::Popup, Reward::Smasher),
                                           std::pair(Route::Panel, Reward::Gems),
                                           std::pair(Route::Panel, Reward::Smasher)),
                         CaseName);

TEST_F(PresentsFlow, APresentLeftInThePanelGoesToThePiggyBankOnceAndOutsideTheTally) {
    StartGameWithVideos();
    SendPresentsToThePanel();
    ClearPresentBrick();
    AwaitPanel();

    // At scale 0 no game time passes, so after five seconds of waiting the countdown still reads
    // its full 20.
    Time::SetScale(0);
    driver.Wait(5);
    EXPECT_TRUE(Shows("20")) << "a paused game holds the countdown";
    Time::SetScale(1);

    // Half a second past the countdown: the timeout has been reported and the panel is closed, but
    // the gems are still in flight. The further 4.5 seconds let them land.
    driver.Wait(20.5);
    EXPECT_FALSE(SidePanel().isShowing);
    EXPECT_EQ(Logged("TIMEOUT"), 1);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 0) << "the gems are still on their way";
    driver.Wait(4.5);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 12);
    // Gems that go to the piggy bank are not counted towards the day's rewards.
    EXPECT_EQ(Tally(), 0);
    EXPECT_FALSE(Data().currentPresentObject);
    EXPECT_EQ(CurrentProfile().Gems, 0);
}

TEST_F(PresentsFlow, TheDepositIsMadeOnceWhenTheGameIsLeftBeforeTheGemsArrive) {
    StartGameWithVideos();
    SendPresentsToThePanel();
    // Together with the 12 gems of the present this makes 452, so a deposit made twice would show
    // as 464.
    CurrentProfile().PiggyBankAmount = 440;
    ClearPresentBrick();
    AwaitPanel();
    // Stops just after the 20 seconds of the countdown, so that the game is left while the gems
    // are still on their way.
    driver.Wait(20.2);
    ASSERT_EQ(Logged("TIMEOUT"), 1);

    PauseAndConfirm("btnExit");
    // Longer than the gems need to arrive, so a second deposit by the interrupted flight would
    // have happened by now.
    driver.Wait(6);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 452);
    EXPECT_GT(CurrentProfile().PiggyBankOfferEndDate, host.clock.Now());

    // The bank is read again after a new launch to show that the deposit was saved.
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 452);
}

TEST_F(PresentsFlow, ACollectedPresentIsCreditedOnceWhenTheGameIsLeftBeforeItLands) {
    StartGameWithVideos();
    SendPresentsToThePanel();
    ClearPresentBrick();
    AwaitPanel();
    TapWhenReady("btnWatchPresent");
    // Waits for the event and not for a fixed time, so that the game is left right after the
    // reward is granted and before the gems land.
    Await("the video's reward", [this] { return Logged("REWARDED") == 1; });

    PauseAndConfirm("btnExit");
    // Checked without a wait: leaving the game must credit the gems at once and not depend on the
    // flight ending.
    EXPECT_EQ(CurrentProfile().Gems, 12);
    driver.Wait(5);
    EXPECT_EQ(CurrentProfile().Gems, 12);
    EXPECT_EQ(Tally(), 12);

    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    EXPECT_EQ(CurrentProfile().Gems, 12);
}

TEST_F(PresentsFlow, ClosingThePopupSendsThePresentToThePanelOnce) {
    StartGameWithVideos();
    ClearPresentBrick();
    AwaitPopup();
    // The back key closes the pop-up without declining the present, which moves on to the panel
    // and stays the current one.
    driver.Back();
    AwaitPanel();
    EXPECT_TRUE(FindObject("imgPresentFinger")) << "the first panel of a profile points at its button";
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(BoardTakesGestures());
    EXPECT_EQ(Logged("POPUP_CLOSE"), 1);
    EXPECT_TRUE(Data().currentPresentObject);

    // The second present of the day goes to the panel without the pop-up.
    driver.Wait(25);
    EXPECT_FALSE(Data().currentPresentObject);
    EXPECT_EQ(SidePanel().countDownText->text, "20") << "the next present arrives to a full countdown";
    ClearPresentBrick("CleanColor");
    AwaitPanel();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(SidePanel().pnlBoosterCollector->IsActive());
    // The pointing finger belongs to the first panel only, so the count stays at 1.
    EXPECT_FALSE(FindObject("imgPresentFinger"));
    EXPECT_EQ(CurrentProfile().tutorialPresentBlockCount, 1);
}

TEST_F(PresentsFlow, AShownPresentOutlastsTheGameBeingKilledUntilItIsHandedOver) {
    StartGameWithVideos();
    ClearPresentBrick();
    AwaitPopup();
    // Kills the game twice with the present still open, since a present that survived one relaunch
    // must also be stored for the next. The pop-up has been shown, so the present comes back in
    // the panel.
    for (int kill = 0; kill < 2; ++kill) {
        driver.Relaunch();
        AwaitMyTurn();
        AwaitPanel();
        EXPECT_TRUE(Shows("12"));
        EXPECT_TRUE(Dialogs().empty());
    }

    // This time the countdown runs out and the deposit is made, after which another relaunch must
    // bring back neither the present nor a second 12 gems.
    driver.Wait(20 + 5);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 12);
    EXPECT_FALSE(Data().currentPresentObject);
    driver.Relaunch();
    AwaitMyTurn();
    driver.Wait(5);
    EXPECT_FALSE(SidePanel().isShowing) << "a present is handed over once";
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 12);
}

TEST_F(PresentsFlow, WithoutAConnectionThePopupPassesThePresentOnAndThePanelLetsItGo) {
    // Set before the relaunch, so that the game starts without a connection.
    Do("sandbox online false");
    RelaunchTo(Scenes::kHome);
    StartGameWithVideos();
    ClearPresentBrick();
    AwaitPopup();
    // Without a connection the pop-up cannot show a video; it reports that, closes and passes the
    // present to the panel.
    TapWhenReady("btnOpenPresent");
    AwaitPanel();
    EXPECT_EQ(Logged("UNAVAILABLE"), 1);
    EXPECT_EQ(Logged("POPUP_CLOSE"), 1);

    // The panel is the last stop: a second failure ends the countdown and sends the gems to the
    // piggy bank straight away. That is why no TIMEOUT is reported.
    TapWhenReady("btnWatchPresent");
    EXPECT_EQ(Logged("UNAVAILABLE"), 2);
    EXPECT_FALSE(SidePanel().CountDownActive);
    driver.Wait(5);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 12);
    EXPECT_EQ(Logged("TIMEOUT"), 0);
    // The time of the last video is set even though none was shown.
    EXPECT_GT(CurrentProfile().WatchRewardedAdLastTimeForPresent, DateTime{});
}

TEST_F(PresentsFlow, AVideoLeftEarlyLeavesThePresentInTheStoppedPanel) {
    StartGameWithVideos();
    SendPresentsToThePanel();
    ClearPresentBrick();
    AwaitPanel();
    TapWhenReady("btnWatchPresent");
    driver.Wait(1);
    // Closes the video after one of its six seconds, too early for a reward.
    driver.Tap("btnSandboxClose");
    // Longer than the whole countdown. The panel is still there afterwards because the countdown
    // was stopped when the video started and does not resume.
    driver.Wait(30);
    EXPECT_TRUE(SidePanel().isShowing);
    EXPECT_TRUE(Data().currentPresentObject);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 0);
    // The music must be back at full volume after the video.
    EXPECT_EQ(host.audio.musicVolume, 1);

    // The present that stayed behind can still be won by watching a video to its end.
    TapWhenReady("btnWatchPresent");
    driver.Wait(kWholeVideo + kCollection);
    EXPECT_EQ(CurrentProfile().Gems, 12);
    EXPECT_FALSE(SidePanel().isShowing);
}

TEST_F(PresentsFlow, WithNoVideoToShowThePanelKeepsThePresentAndItsButtonUsable) {
    // There is a connection here but no video to show. Unlike in the offline case, the panel keeps
    // the present and does not send it to the piggy bank.
    Do("sandbox ads.nofill true");
    StartGameWithVideos();
    SendPresentsToThePanel();
    ClearPresentBrick();
    AwaitPanel();
    // Each press must add exactly one UNAVAILABLE. A BUSY would mean that the first failed attempt
    // was still considered to be running.
    for (int press = 1; press <= 2; ++press) {
        TapWhenReady("btnWatchPresent");
        driver.Wait(1);
        EXPECT_EQ(Logged("UNAVAILABLE"), press);
    }
    EXPECT_EQ(Logged("BUSY"), 0);
    EXPECT_FALSE(SidePanel().CountDownActive);
    EXPECT_TRUE(SidePanel().isShowing);
    EXPECT_TRUE(Data().currentPresentObject);
    EXPECT_EQ(host.audio.musicVolume, 1);
}

TEST_F(PresentsFlow, AFullPiggyBankTakesNothingAndNoFurtherPresentComes) {
    StartGameWithVideos();
    SendPresentsToThePanel();
    CurrentProfile().PiggyBankAmount = 600;
    ClearPresentBrick();
    AwaitPanel();
    driver.Wait(25);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 600);
    // Stops the test here if the present is gone, because the next line dereferences it.
    ASSERT_TRUE(Data().currentPresentObject);
    EXPECT_EQ(Data().currentPresentObject->GemAmount, 12);

    // Sets the score and the last reward time as the test of the rising rows does, so that the
    // waiting present is what keeps new ones away.
    Data().CurrentScore = 500;
    Data().lastRewardAdWatchedTime_PiggyBank = {};
    // A copy, so that the comparison after the moves would notice a replaced present.
    const PresentObject stuck = *Data().currentPresentObject;
    for (int move = 0; move < 3; ++move) {
        PlayBadMove();
    }
    EXPECT_EQ(Data().currentPresentObject, stuck);
}

TEST_F(PresentsFlow, APresentRefusedByAFullPiggyBankOrBlownByTheChargerIsGoneAfterARelaunch) {
    for (const bool charged : {true, false}) {
        SCOPED_TRACE(charged ? "blown by the Charger" : "refused by a full piggy bank");
        StartGameWithVideos();
        if (charged) {
            Do("booster BlowingBrick 1");
            // A Blowing brick is no target, so the Charger takes the present brick.
            Do(R"(board [{"row":0,"column":0,"type":"Present"},{"row":0,"column":7,"type":"Blowing"}])");
            Do("present Gem 12");
            TapWhenReady("btnBoosterBlowing");
            driver.Wait(6);
            EXPECT_FALSE(SidePanel().isShowing) << "a present brick blown this way pays nothing";
        } else {
            SendPresentsToThePanel();
            CurrentProfile().PiggyBankAmount = 600;
            // Saved explicitly, so that the full bank is also what the relaunch below finds.
            SaveProfile();
            ClearPresentBrick();
            AwaitPanel();
            driver.Wait(25);
        }
        // The present stays in place for the rest of this game in both cases; only the relaunch
        // clears it.
        ASSERT_TRUE(Data().currentPresentObject) << "it holds back further presents in this game";

        driver.Relaunch();
        AwaitMyTurn();
        driver.Wait(5);
        EXPECT_FALSE(SidePanel().isShowing) << "the present does not come back";
        EXPECT_FALSE(Data().currentPresentObject);
        // Returns to the home screen, from which the next round starts its game.
        PauseAndConfirm("btnExit");
        AwaitScene(Scenes::kHome);
    }
}

TEST_F(PresentsFlow, RisingRowsCarryPresentsOnlyWhileTheDayHasRoomForFiveGems) {
    StartGameWithVideos();
    // Sets up a day on which the given amount has already been earned, dated today so that it
    // counts, with a high enough score and no recent reward. Then it plays up to six bad moves and
    // stops as soon as a present appears.
    const auto risesAPresent = [this](int tally) {
        CurrentProfile().amountLastRewardDay_PiggyBank = tally;
        CurrentProfile().lastRewardDay_PiggyBank = DateOf(host.clock.Now());
        Data().CurrentScore = 500;
        Data().lastRewardAdWatchedTime_PiggyBank = {};
        for (int move = 0; move < 6 && !Data().currentPresentObject; ++move) {
            PlayBadMove();
        }
        return Data().currentPresentObject.has_value();
    };
    // The refused amount has to be tried first: once a present has come it stays current, and the
    // helper would report true without playing a move. The limit lies between the two, as 46 + 5 =
    // 51 no longer fits where 45 + 5 = 50 does.
    EXPECT_FALSE(risesAPresent(46));
    ASSERT_TRUE(risesAPresent(45));
    EXPECT_EQ(Data().currentPresentObject->PresentObjectType, PresentObjectType::Gem);
    EXPECT_THAT(Data().currentPresentObject->GemAmount, AllOf(Ge(1), Le(4)));
    // The brick may have risen onto the board already or still be waiting in the next row, so
    // finding it in either place is enough.
    const auto& features = Data().CurrentLevelBrickFeatureList;
    EXPECT_TRUE(
        std::ranges::any_of(
            features, [](const auto& entry) { return entry.second.BrickType == BrickTypeEnum::Present; }) ||
        std::ranges::any_of(Data().nextBrickList,
                            [](const Brick& brick) { return brick.BrickType == BrickTypeEnum::Present; }));
}

}  // namespace
}  // namespace tumbra
