/*
 * Plays the adverts of the game against sandbox networks, from the tap on a button to the gems in
 * the profile. Switches sent with Do decide which network has something to show and whether
 * showing it fails; the tests then read the network's number, the music volume and the texts on
 * the screen. Rewarded videos share a cool-down on the host's clock, while interstitials keep
 * their distance in game time, so tests move the one with Skip or Set and the other with Wait.
 * Switches meant to govern a launch must be set before it.
 */
#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/state/Constants.h"
#include "engine/Run.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/GUIManager.h"
#include "platform/sandbox/SandboxAds.h"
#include "shop/ads/Kov_AdsManage.h"
#include "shop/ads/RemoveAdsForNDaysUtility.h"
#include "shop/ads/WatchAdPanel.h"
#include "tests/flows/MenuTest.h"
#include "tests/support/SandboxTest.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

// In seconds, as driver.Wait takes them: long enough for a video to play to its end and be paid.
constexpr double kWholeVideo = 6;

class AdsFlowTest : public MenuTest {
protected:
    /// Launches again with these switches on, and gives the networks time to load.
    void LaunchWith(const std::vector<std::string>& switches) {
        // Sent before the relaunch, so that they already hold when the networks load their first
        // adverts.
        for (const std::string& setting : switches) {
            Do("sandbox " + setting);
        }
        RelaunchTo(Scenes::kHome);
        driver.Wait(1);
    }

    /// Reaches a break in the game, closes the advert if one comes, and returns the network that sent it.
    int InterstitialNetwork(const std::function<void()>& reachBreak = Kov_AdsManage::OfferInterstitial) {
        reachBreak();
        driver.Step(3);
        const int network = ShowingNetwork();
        // An advert left open would stand in the way of whatever the test does next.
        if (network != 0) CloseAdvert();
        return network;
    }
    // Returns the number the sandbox advert shows on its label, or 0 when no advert is open.
    static int ShowingNetwork() {
        const Handle<Object> label = FindObject("txtNetwork");
        return label ? std::stoi(label->Get<Text>().text) : 0;
    }
    void CloseAdvert() {
        driver.Tap("btnSandboxClose");
        driver.Step(3);
    }
};

// First to Third have the values 1 to 3 and serve directly as network numbers. The order must also
// match the names in CaseName.
enum class Network { None, First, Second, Third, Offline };
enum class Outcome { Reward, EarlyClose, Failure };

class VideoTableTest : public AdsFlowTest,
                       public ::testing::WithParamInterface<std::pair<Network, Outcome>> {};

TEST_P(VideoTableTest, EveryRequestEndsOnceWithMusicAndAUsableButton) {
    const auto [network, outcome] = GetParam();
    // Offline has the value 4, which is no network, so it becomes 0 like None.
    const int number = network == Network::Offline ? 0 : static_cast<int>(network);
    std::vector<std::string> switches;
    // Empties the networks ahead of the wanted one. For Third, ads1 and ads2 get no fill and the
    // request falls through to 3.
    for (int before = 1; before < number; ++before) {
        switches.push_back(fmt::format("ads{}.nofill true", before));
    }
    if (number == 0) switches.emplace_back(network == Network::None ? "ads.nofill true" : "online false");
    if (outcome == Outcome::Failure) switches.push_back(fmt::format("ads{}.showfail true", number));
    LaunchWith(switches);

    driver.Tap("btnWatchAd");
    driver.Wait(1);
    const bool plays = number != 0 && outcome != Outcome::Failure;
    // A network that fails to show is not replaced by the next one: then no advert is open at all.
    EXPECT_EQ(ShowingNetwork(), plays ? number : 0);
    EXPECT_EQ(host.audio.musicVolume, plays ? 0 : 1);
    // The message belongs to an empty choice only; a failure to show does not bring it up.
    EXPECT_EQ(Shows(Localized("txt_Financial_NoAdsAvailable")), number == 0);
    if (outcome == Outcome::EarlyClose) CloseAdvert();
    // Waits the full length even after an early close, so that a reward arriving late would still
    // be noticed.
    driver.Wait(kWholeVideo);

    EXPECT_EQ(host.audio.musicVolume, 1);
    EXPECT_FALSE(Shows(Localized("txt_Financial_Loading")));
    // A listener left behind could answer for a later video as well.
    EXPECT_FALSE(
        Service<platform::SandboxSecondAds>().HasListener(platform::SecondAdNetwork::Unit::RewardedVideo));
    const bool paid = plays && outcome == Outcome::Reward;
    // A reward lies between 9 and 27 gems; in all other cases the profile must still hold exactly
    // 0.
    EXPECT_THAT(CurrentProfile().Gems, AllOf(Ge(paid ? 9 : 0), Le(paid ? 27 : 0)));

    // The next video plays, and is paid exactly once.
    for (const char* key : {"ads.nofill", "ads1.showfail", "ads2.showfail", "ads3.showfail"}) {
        Do(fmt::format("sandbox {} false", key));
    }
    Do("sandbox online true");
    // Gets past the cool-down of 600 seconds that a paid video leaves behind.
    driver.Skip(601);
    const int before = CurrentProfile().Gems;
    driver.Tap("btnWatchAd");
    driver.Wait(kWholeVideo);
    // The message names the sum of one payment. Were it paid twice, the gain would be larger than
    // the text says.
    EXPECT_TRUE(Shows(fmt::format("You got {} gems!", CurrentProfile().Gems - before)));
}

// Makes 2 + 3 * 3 = 11 cases. Without a network no video plays, so the outcome paired with None
// and Offline has no effect and one is enough.
std::vector<std::pair<Network, Outcome>> VideoTable() {
    std::vector table{std::pair(Network::None, Outcome::Reward),
                      std::pair(Network::Offline, Outcome::Reward)};
    for (const Network network : {Network::First, Network::Second, Network::Third}) {
        for (const Outcome outcome : {Outcome::Reward, Outcome::EarlyClose, Outcome::Failure}) {
            table.emplace_back(network, outcome);
        }
    }
    return table;
}

// Joins both names, as in SecondEarlyClose. Test names must be unique, and the arrays are indexed
// by the enum values.
std::string CaseName(const ::testing::TestParamInfo<VideoTableTest::ParamType>& test) {
    constexpr const char* kNetworks[] = {"None", "First", "Second", "Third", "Offline"};
    constexpr const char* kOutcomes[] = {"Reward", "EarlyClose", "Failure"};
    return std::string(kNetworks[static_cast<int>(test.param.first)]) +
           kOutcomes[static_cast<int>(test.param.second)];
}

INSTANTIATE_TEST_SUITE_P(Ads, VideoTableTest, ::testing::ValuesIn(VideoTable()), CaseName);

TEST_F(AdsFlowTest, BothPanelsShareACoolDownThatOutlastsTheRun) {
    // Pays without a video, which starts the cool-down at a known moment.
    SingletonManager::Instance().WatchAdPanel()->CongratulateAndGiveGems(12);
    const DateTime paidAt = host.clock.Now();
    driver.Wait(3);
    EXPECT_TRUE(Shows("12"));
    EXPECT_FALSE(FindObject("imgDiamond"));

    driver.Relaunch();
    // From here on the button is the one in the game, yet it obeys the cool-down begun on the
    // other panel.
    StartGame();
    driver.Tap("btnWatchAd");
    driver.Wait(0.5);
    EXPECT_EQ(ShowingNetwork(), 0);

    const Handle<WatchAdPanel> panel = SingletonManager::Instance().WatchAdPanel();
    // Exactly at 600 seconds the display has reached 0:00; a little over a second later the button
    // has to work again.
    host.clock.Set(paidAt + std::chrono::seconds(600));
    panel->updatePanel();
    EXPECT_TRUE(Shows("0:00"));
    driver.Wait(1.1);
    driver.Tap("btnWatchAd");
    driver.Wait(kWholeVideo);
    EXPECT_GT(CurrentProfile().Gems, 12);
    EXPECT_TRUE(CurrentProfile().WatchRewardedInGame);
}

TEST_F(AdsFlowTest, TheMusicComesBackEvenWhenTheCallerIsGone) {
    driver.Wait(1);
    driver.Tap("btnWatchAd");
    // Takes away the scene that asked for the video. The advert goes on, so the music stays silent
    // until it ends.
    driver.LoadScene("Settings");
    EXPECT_EQ(host.audio.musicVolume, 0);
    driver.Wait(kWholeVideo);
    EXPECT_EQ(host.audio.musicVolume, 1);
}

TEST_F(AdsFlowTest, ADevelopmentBuildPaysAtOnce) {
    // Set before the launch, which has to see it. No wait follows the tap: the gems are there at
    // once, with no video.
    host.developmentBuild = true;
    LaunchWith({});
    driver.Tap("btnWatchAd");
    EXPECT_TRUE(Shows(fmt::format("You got {} gems!", CurrentProfile().Gems)));
    EXPECT_EQ(host.audio.musicVolume, 1);
}

TEST_F(AdsFlowTest, InterstitialsKeepTheirDistanceInGameTime) {
    // Waits up to an absolute game time of 14.5 seconds, just before the first interstitial is
    // allowed at about 15.
    driver.Wait(14.5 - Time::Now());
    EXPECT_EQ(InterstitialNetwork(), 0);
    driver.Wait(1);
    EXPECT_EQ(InterstitialNetwork(), 1);

    driver.Wait(59);
    Time::SetScale(0);
    // These five seconds pass with the scale at 0 and must not count. Otherwise 59 + 5 would
    // already exceed the 60 seconds between two adverts.
    driver.Wait(5);
    EXPECT_EQ(InterstitialNetwork(), 0);
    Time::SetScale(1);
    driver.Wait(1.5);
    EXPECT_EQ(InterstitialNetwork(), 1);
}

TEST_F(AdsFlowTest, InterstitialsFallBackAtTheRemotePeriodAndSpareThoseWhoPaid) {
    LaunchWith({"remote.TIME_SHOW_INTERS 2"});
    // This launch cannot fetch the remote values, so the period of 2 seconds must have been
    // remembered from the launch before.
    LaunchWith({"remote.fail true", "ads1.fail true"});
    driver.Wait(15);
    EXPECT_EQ(InterstitialNetwork(), 2);
    driver.Wait(2.1);
    EXPECT_EQ(InterstitialNetwork(), 2) << "the second network has loaded another";
    Do("sandbox ads2.nofill true");
    driver.Wait(2.1);
    EXPECT_EQ(InterstitialNetwork(), 3);

    // Enough time passes for an advert to be due, so only the purchase can be what holds it back.
    driver.Wait(2.1);
    CurrentProfile().RemoveAdsPurchased = true;
    EXPECT_EQ(InterstitialNetwork(), 0);
    CurrentProfile().RemoveAdsPurchased = false;
    RemoveAdsForNDaysUtility::SingleInstance().IncreaseRemoveAdsDuration(std::chrono::days(1));
    EXPECT_EQ(InterstitialNetwork(), 0);
    // Two days outlast the one day granted, and the adverts return.
    driver.Skip(2 * 24 * 3600);
    EXPECT_EQ(InterstitialNetwork(), 3);
}

TEST_F(AdsFlowTest, TheSkinButtonAsksByTheSameRule) {
    const auto openSkins = [this] { TapWhenReady("btnChangeSkin"); };
    driver.Wait(15);
    EXPECT_EQ(InterstitialNetwork(openSkins), 1);
    driver.Back();

    // More than the distance of 60 seconds, so an advert would be due if nothing had been bought.
    driver.Wait(61);
    CurrentProfile().RemoveAdsPurchased = true;
    EXPECT_EQ(InterstitialNetwork(openSkins), 0);
}

TEST_F(AdsFlowTest, AnEmptyVideoPoolIsLeftAloneForAWholePeriod) {
    LaunchWith({"ads1.nofill true"});
    Do("sandbox ads1.nofill false");
    EXPECT_FALSE(Kov_AdsManage::isHadRewarded());
    // At scale 60 a step of a sixtieth of a second is one second of game time. The gate is still
    // closed after 299 of them and open two steps later, so the period is about 300 seconds.
    Time::SetScale(60);
    driver.Step(299);
    EXPECT_FALSE(Kov_AdsManage::isHadRewarded()) << "although the pool has been refilled";
    driver.Step(2);
    EXPECT_TRUE(Kov_AdsManage::isHadRewarded());
    EXPECT_TRUE(Kov_AdsManage::isHadRewarded()) << "a video in the pool leaves the gate open";
}

TEST_F(AdsFlowTest, TheGameStandsStillUnderAnAdvertWhichTakesTheBackKey) {
    StartGame(GameModeEnum::TimeBased);
    const Handle<GameEngineTimeBased> clock = SingletonManager::Instance().GameEngineTimeBased();
    driver.Tap("btnWatchAd");
    // The advert must be up before the time is read, or the clock would still run on a little.
    driver.Step(2);
    const float timeLeft = clock->TimeLeft();
    driver.Wait(3);
    EXPECT_EQ(clock->TimeLeft(), timeLeft);
    EXPECT_THAT(Buttons(), ElementsAre("btnSandboxClose"));

    driver.Back();
    driver.Wait(1);
    EXPECT_LT(clock->TimeLeft(), timeLeft);
    // The back key closes the advert and nothing else; no dialog of the game may open from the
    // same press.
    EXPECT_THAT(Dialogs(), ::testing::IsEmpty());
}

TEST_F(AdsFlowTest, TheExtraTimeCardLetsThePlayerTryAgainAndThenPlayOn) {
    StartGame(GameModeEnum::TimeBased);
    GUIManager::SingleInstance().ShowExtraTimeProposal();
    TapWhenReady("BtnWatchAnAd");
    // Closes the first video early. The card has to stay and offer the video again.
    TapWhenReady("btnSandboxClose");
    TapWhenReady("BtnWatchAnAd");
    driver.Wait(kWholeVideo);
    EXPECT_THAT(Buttons(), ElementsAre("btnPlayAfterVideo"));
    EXPECT_EQ(std::ranges::count(JournalEvents("analytics"), "rewarded"), 2)
        << "one for each press, as the card counts";
}

TEST_F(AdsFlowTest, ALaunchSelectsTheCatSkinExceptInWinter) {
    for (const bool winter : {false, true}) {
        CurrentProfile().CurrentActiveTheme = winter ? Constants::kWinterTheme : "";
        CurrentProfile().selectedSkinIndex = CurrentProfile().selectedSkinIndex_PreviousSelection = 0;
        // The relaunch reads the profile from storage, so changes made only in memory would be
        // lost.
        SaveProfile();
        driver.Relaunch();
        driver.Step();
        EXPECT_EQ(CurrentProfile().selectedSkinIndex, winter ? 0 : 1);
        // The previous selection becomes 1 in both cases, although in winter the skin itself is
        // left at 0.
        EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, 1);
    }
}

TEST_F(AdsFlowTest, TheTestScenesShowBannersAtTheirRealSizes) {
    driver.Relaunch("MainScene");
    const std::pair<const char*, const char*> cases[] = {
        {"ShowBanner", "size of currentBanner 640 100"},
        {"ShowSmartBanner", "size of currentBanner 750 100"},
        {"ShowLoadingBanner", "size of currentLoadingBanner 600 500"}};
    for (const auto& [button, line] : cases) {
        driver.Step();
        // Clicks the button directly, without a tap on the screen.
        FindObject(fmt::format("btn{}", button))->Get<Button>().Click();
        driver.Wait(0.5);
        EXPECT_TRUE(Logged(line)) << line;
    }
    driver.LoadScene("GameScene");
    EXPECT_EQ(std::ranges::count(Texts(), Localized("txt_SandboxMark")), 2);
    // Two banners are showing in this scene, and the call takes away only one of them.
    Kov_AdsManage::HideBanner();
    driver.Step(2);
    EXPECT_EQ(std::ranges::count(Texts(), Localized("txt_SandboxMark")), 1);
}

}  // namespace
}  // namespace tumbra
