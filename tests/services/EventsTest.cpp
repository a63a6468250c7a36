/*
 * Sends game, purchase, reward and milestone events through the loggers and reads back what
 * reached each outlet. Attribution, analytics, metrics and app events are read from the sandbox's
 * journals, while the tracker's own events are caught in memory by a subscriber. Several tests
 * relaunch the app or advance the clock, because counters and dates have to outlive a session. The
 * subscription has to be made again after a relaunch, before the next tracked event is read.
 */
#include "boosters/revival/RevivalObject.h"
#include "core/state/GameData.h"
#include "core/wallet/GemSources.h"
#include "engine/data/StoredSettings.h"
#include "platform/AppEvents.h"
#include "services/events/GameLog.h"
#include "services/events/Milestones.h"
#include "services/events/QxAdjust.h"
#include "services/events/QxAnalytics.h"
#include "tests/support/SandboxTest.h"

namespace tumbra {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class EventsTest : public SandboxTest {
protected:
    EventsTest() { Listen(); }

    // The singletons are touched first so that they exist before the subscription, which uses the
    // tracker as its owner.
    void Listen() {
        GameData::SingleInstance();
        Tracker();
        QxAnalytics::Qx()->OnHandedOver.Subscribe(Tracker(), [this](auto& name, auto& props, auto& ints) {
            // Each entry is the event name followed directly by its properties as JSON, such as
            // app_end{"duration":5,"bricks":5}. The user_set events are left out so that back()
            // finds the event a test has just sent.
            if (name != "user_set") tracked.push_back(name + QxAUtils::DictionaryToJson(props, ints));
        });
    }

    static GameLog& Logger() { return GameLog::SingleInstance(); }
    static QxAdjust& Tracker() { return QxAdjust::inst(); }

    // Turns the names into tokens and compares them with the whole journal in order, then empties
    // it, so each call sees only what was sent since the one before. An empty list asserts that
    // nothing was sent.
    static void ExpectAttributed(std::vector<std::string> names) {
        for (std::string& name : names) {
            name = GameLog::GetAdjustToken(name);
        }
        EXPECT_EQ(JournalEvents("attribution"), names);
        Sandbox().Save("attribution.jsonl", "");
    }

    std::vector<std::string> tracked;
};

TEST_F(EventsTest, AGameEndSendsItsHighestScoreBandAndKeepsTheAverage) {
    // Only the highest band reached is sent next to the plain game end: 49999 gives the 10000 band
    // alone, and 50000 moves up to the next.
    const std::pair<int, std::vector<std::string>> cases[] = {{1999, {"af_GameEnd"}},
                                                              {2000, {"af_GameEnd", "af_Score2000"}},
                                                              {49999, {"af_GameEnd", "af_Score10000"}},
                                                              {50000, {"af_GameEnd", "af_Score50000"}}};
    for (const auto& [score, names] : cases) {
        Logger().LogGamePlayEnd(false, score);
        ExpectAttributed(names);
    }
    Logger().LogTimedGamePlayEnd(false, 1);
    ExpectAttributed({});
    Relaunch();
    EXPECT_EQ(CurrentProfile().Count_TotalGameEnd, 5);
    // The four ordinary scores add up to 103998, a mean of 25999.5, stored as 25999. The timed
    // game raises the count to 5 but stays out of the average, which its score of 1 would pull
    // down to about 20800.
    EXPECT_EQ(CurrentProfile().Avg_Score, 25999);
}

TEST_F(EventsTest, RanksRewardsAndAnswersAreFiltered) {
    for (const int rank : {1, 10, 11, 100}) {
        Logger().LogRankUp(rank);
    }
    // Days 30 and 61 are the ones reported; 31, 60 and 80 leave no event.
    for (const int day : {30, 31, 60, 61, 80}) {
        Logger().LogDailyReward(day, "gems");
    }
    // Actions are matched with their case, so "rate" is dropped and "Rate" is sent.
    for (const char* action : {"rate", "Rate", "NotNow"}) {
        Logger().LogRateAction(action);
    }
    ExpectAttributed({"af_Rank10"});
    EXPECT_THAT(JournalEvents("analytics"),
                ElementsAre("Rank_1", "Rank_10", "Rank_11", "DailyRew_30", "DailyRew_61", "RateWindowRated",
                            "RateWindowNotNow"));
}

TEST_F(EventsTest, APurchaseIsReportedWithoutItsReceiptAndSurvivesABadOne) {
    for (const char* receipt :
         {R"({"Payload":"{\"json\":\"secret\",\"signature\":\"secret\"}"})", "secret", "[1]"}) {
        Logger().LogInAppValidPurchase({"Gems100", "gems.100", 0.29, "EUR", receipt});
        ExpectAttributed({"af_iap", "af_Gems100"});
    }
    EXPECT_THAT(JournalLines("metrics"),
                ElementsAre(AllOf(HasSubstr(R"("amount":29,)"), HasSubstr(R"("signed":true)"))));
    EXPECT_THAT(JournalEvents("appevents"), ElementsAre("purchase", "purchase", "purchase"));
    EXPECT_TRUE(Logged("Analytics Transaction:gems.100,0.29,EUR"));
    // The word stands in for the receipt's contents, so finding it anywhere in the log would mean
    // that they were written out.
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(EventsTest, AGamesCountersSurviveARelaunchAndEndWithTheNextStart) {
    Tracker().SetPlayButtonLocation(QxAdjust::PlayButtonLocation::GAMEOVER);
    Logger().LogGamePlayStart(false);
    Logger().LogUseBooster(BoosterName::BlowingBrick);
    Logger().LogRevival({.RevivalOfferPriceType = RevivalPriceType::IAP, .RevivalIAPPrice = 50});
    EXPECT_THAT(tracked.back(), AllOf(HasSubstr(R"("price":"50gems")"), HasSubstr(R"("times":1)")));
    Tracker().LogIAP("Pack_S", "EUR", 2.5);
    Tracker().RemoveBrick(8);
    Tracker().RemoveBrick(5);
    // The game's own time runs only while this flag is set: of the 5.5 seconds waited, 3.5 belong
    // to the game. The session's app_end therefore says 5, and the game end below says 3.
    GameData::SingleInstance().GameCanRun = true;
    Wait(3.5);
    GameData::SingleInstance().GameCanRun = false;
    Wait(2);
    engine->SetPaused(true);
    // The brick figure is that of the last RemoveBrick call, 5, and not the sum of 13.
    EXPECT_EQ(tracked.back(), R"(app_end{"duration":5,"bricks":5})");
    Step();

    Relaunch();
    Listen();
    // This game began before the relaunch, so its play button, booster, purchase and revival
    // figures can come only from storage.
    Tracker().LogGameEnd(QxAdjust::GameEndReason::EXIT, 10);
    for (const char* part : {R"("duration":3,)", R"("source":"GAMEOVER")", R"("used_charger_count":1)",
                             R"("iap_ig_Pack_S":1)", R"("iap_price":2.5)", R"("revival_times":1)"}) {
        EXPECT_THAT(tracked.back(), HasSubstr(part));
    }
    Tracker().LogGameStart(false);
    Tracker().LogGameEnd(QxAdjust::GameEndReason::EXIT, 0);
    // No property may start with a digit from 1 to 9, and neither the currency nor the button
    // location may remain, which shows that the new start cleared the counters.
    EXPECT_THAT(tracked.back(), Not(testing::ContainsRegex(":[1-9]|EUR|GAMEOVER")));
    // The lifetime total is not one of the game's counters and outlasts the new start.
    EXPECT_EQ(StoredSettings::GetFloat("iap_total"), 2.5f);
}

TEST_F(EventsTest, TheTrackerShapesAndThrottlesItsEvents) {
    Tracker().LogVideoAds(QxAdjust::VideoAdsPlacement::MAIN_SCREEN, QxAdjust::VideoAdsAction::REQUEST);
    Tracker().LogVideoAds(QxAdjust::VideoAdsPlacement::None, QxAdjust::VideoAdsAction::REWARDED);
    ExpectAttributed({"af_rewarded"});
    // The amount is spent and so negative, but the event carries it as a count of 30.
    Tracker().LogGemsSub(GemSinkSources::Booster, 2, -30);
    // Two deposits give three events: a STORE for each and a single SHOW between them.
    for (const int amount : {460, 480}) {
        CurrentProfile().PiggyBankAmount = amount;
        Tracker().LogPiggyBankAdd(20, QxAdjust::PiggyBankSource::GAMEOVER);
    }
    // The calls come at minutes 0, 1 and 2, and the first value tells them apart. The one at
    // minute 1 is held back as too soon, so the events carry 0 and 2.
    for (int minute = 0; minute < 3; ++minute) {
        Tracker().LogVideoBlockChance(minute, 0, 0, 0);
        host.clock.Advance(1min);
    }
    EXPECT_THAT(tracked,
                ElementsAre(R"(video_ads{"action":"REWARDED"})", R"(gems{"action":"CHARGER","count":30})",
                            HasSubstr("STORE"), HasSubstr("SHOW"), HasSubstr("STORE"),
                            HasSubstr(R"("cond1":0)"), HasSubstr(R"("cond1":2)")));
}

TEST_F(EventsTest, ALostEventCostsNoBookkeeping) {
    // No skin has this index, which makes building the tracker's event fail. That one failure is
    // announced in advance, and the app event for the rank must go out all the same.
    CurrentProfile().selectedSkinIndex = 7;
    ExpectFailures(1);
    Tracker().LogAchievedLevelEvent(QxAdjust::LevelType::RANK, 5);
    EXPECT_THAT(tracked, IsEmpty());
    EXPECT_THAT(JournalLines("appevents"), Contains(HasSubstr("RANK5")));

    // With the analytics object gone there is nobody to hand the event to, yet the purchase must
    // still be counted in the stored settings.
    QxAnalytics::Qx()->Remove();
    Step();
    Tracker().LogIAP("Gems100", "EUR", 1);
    EXPECT_EQ(StoredSettings::GetInt("iap_ig_Gems100"), 1);
}

TEST_F(EventsTest, InstallMilestonesGoOutOnceFromAReadableDate) {
    Make("<Object><Kov_AnalyticsSetup/></Object>");
    Service<platform::AppEvents>().Initialize({});
    Wait(1);
    // Stands for a start of the app after the given time. It returns the whole journal, so events
    // from earlier calls show up again in later results.
    const auto startAfter = [&](TimeSpan span) {
        host.clock.Advance(span);
        Kov_LogEventController::LogEventInstalledDay();
        return JournalEvents("appevents");
    };
    // Covers an empty text, trailing letters, a negative number, the largest 64-bit value and one
    // beyond it. Each must send nothing and be replaced by another date, and the milestones below
    // are counted from the last replacement.
    for (const char* unreadable : {"", "12x", "-5", "9223372036854775807", "99999999999999999999"}) {
        StoredSettings::SetString("INSTALLDATE", unreadable);
        EXPECT_THAT(startAfter(0h), IsEmpty());
        EXPECT_NE(StoredSettings::GetString("INSTALLDATE"), unreadable);
    }
    // Seven days are 168 hours, so 167 is one hour short and the next hour completes them.
    EXPECT_THAT(startAfter(167h), IsEmpty());
    EXPECT_THAT(startAfter(1h), ElementsAre("Install 7 days"));
    // Fifteen more days lead to day 22, past both the 14 and the 21 day marks. One start sends the
    // two together and does not repeat the first.
    EXPECT_THAT(startAfter(24h * 15), ElementsAre("Install 7 days", "Install 14 days", "Install 21 days"));
    EXPECT_EQ(JournalEvents("milestones").size(), 3u);
}

}  // namespace
}  // namespace tumbra
