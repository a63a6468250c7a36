#include <chrono>

#include <gtest/gtest.h>

#include "core/state/UserPref.h"
#include "progression/offers/OfferCycle.h"

namespace tumbra {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

const OfferSpans kSpans{.welcomeOfferDuration = days(3),
                        .minDistance = days(2),
                        .minDistanceLater = days(6),
                        .newOfferStartedBack = -minutes(90),
                        .periodicOfferDuration = hours(12)};

const DateTime kFirstCheck = ToDateTime({2025, 3, 10, 12, 0, 0});

struct Check {
    TimeSpan at;  ///< After the first check.
    bool running;
    std::string_view pack;
    int number;
    TimeSpan start;  ///< Of the current or next offer, after the first check.
};

TEST(OfferCycle, RunsWelcomeOffersThenLongTimeOffersOverSixWeeks) {
    const Check checks[] = {
        {{}, true, "WelcomeOffer", 1, {}},
        {days(1), true, "WelcomeOffer", 1, {}},
        // A day after the welcome offer ended: the next waits for its gap.
        {days(4), false, "None", 1, days(5)},
        // From its first moment, and still the welcome offer while the number is 1.
        {days(5), true, "WelcomeOffer", 1, days(5)},
        {days(5) + hours(1), true, "WelcomeOffer", 1, days(5)},
        {days(6), false, "None", 1, days(7) + hours(12)},
        // The scheduled one passed unseen, and a whole gap after its end a long-time offer starts at once,
        // back-dated.
        {days(10), true, "LongTimeOffer", 2, days(10) - minutes(90)},
        {days(10) + hours(11), false, "None", 2, days(12) + hours(10) + minutes(30)},
        {days(12) + hours(12), true, "LongTimeOffer", 3, days(12) + hours(10) + minutes(30)},
        {days(13), false, "None", 3, days(14) + hours(22) + minutes(30)},
        {days(15), true, "LongTimeOffer", 4, days(14) + hours(22) + minutes(30)},
        // From number 4 on the gap is six days.
        {days(16), false, "None", 4, days(21) + hours(10) + minutes(30)},
        {days(21) + hours(12), true, "LongTimeOffer", 5, days(21) + hours(10) + minutes(30)},
        {days(42), true, "LongTimeOffer", 6, days(42) - minutes(90)},
    };
    UserPref profile;
    for (const Check& check : checks) {
        SCOPED_TRACE(ToText(kFirstCheck + check.at));
        AdvanceOfferCycle(profile, kFirstCheck + check.at, kSpans);
        EXPECT_EQ(profile.WelcomeOfferCountDownStarted, check.running);
        EXPECT_EQ(profile.ActiveOfferPack, check.pack);
        EXPECT_EQ(profile.WelcomeOfferPackNo, check.number);
        EXPECT_EQ(profile.WelcomeOfferStartDate, kFirstCheck + check.start);
    }
    EXPECT_EQ(profile.WelcomeOfferEndDate, profile.WelcomeOfferStartDate + hours(12));
}

TEST(OfferCycle, AnEndExactlyNowIsNeitherRunningNorOver) {
    UserPref profile;
    AdvanceOfferCycle(profile, kFirstCheck, kSpans);
    AdvanceOfferCycle(profile, kFirstCheck + days(3), kSpans);
    EXPECT_FALSE(profile.WelcomeOfferCountDownStarted);
    EXPECT_EQ(profile.ActiveOfferPack, "WelcomeOffer");
    EXPECT_EQ(profile.WelcomeOfferEndDate, kFirstCheck + days(3));
}

TEST(OfferCycle, OnlyTheWelcomeOfferSellsTheSmallPack) {
    EXPECT_TRUE(OffersSmallPack("WelcomeOffer"));
    EXPECT_FALSE(OffersSmallPack("LongTimeOffer"));
    EXPECT_FALSE(OffersSmallPack("None"));
}

}  // namespace
}  // namespace tumbra
