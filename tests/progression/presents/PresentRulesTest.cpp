/*
 * Checks the rules for presents as plain functions: which reward a rolled number gives, whether a
 * present may be made, how the daily cap cuts it, and how it is shown and handed over. Inputs such
 * as the time, the tally and the unlocked boosters are passed in, so each case stands alone and
 * needs no running game. Most cases sit on both sides of a limit, where a changed comparison would
 * show.
 */
#include <gtest/gtest.h>

#include "core/state/Constants.h"
#include "progression/presents/PresentRules.h"

namespace tumbra::presents {
namespace {

using namespace std::chrono_literals;

constexpr double kInterval = 2;
constexpr int kCap = 50;
constexpr int kMinScore = 100;

// All dates lie in March 2025, so a case needs just the day and the time.
DateTime At(int day, int hour, int minute = 0) {
    return ToDateTime({.year = 2025, .month = 3, .day = day, .hour = hour, .minute = minute});
}

PresentObject Gems(int amount) {
    return {.PresentObjectType = PresentObjectType::Gem, .GemAmount = amount};
}

PresentObject Booster(BoosterName name) {
    return {.PresentObjectType = PresentObjectType::Booster, .BoosterType = name};
}

TEST(PresentRules, TheRollFallsIntoTheRowBelowWhoseBoundItLies) {
    // A row's bound belongs to the next row: 11641 still gives row 0, while 11642 gives row 1. The
    // last row takes the rest, up to 999999.
    const std::pair<int, int> cases[] = {{0, 0},       {11641, 0},   {11642, 1},   {55759, 3},
                                         {55760, 4},   {482614, 5},  {753717, 10}, {753718, 11},
                                         {934807, 12}, {934808, 13}, {999999, 13}};
    for (const auto& [number, index] : cases) {
        EXPECT_EQ(RewardIndexOf(number), index) << number;
    }
}

TEST(PresentRules, GemRowsGiveFiveToFifteenAndLockedBoostersFallBackToTheCharger) {
    // The gem rows fit index plus five: row 0 gives 5 and row 10 gives 15.
    EXPECT_EQ(PresentOfIndex(0, true, true), Gems(5));
    EXPECT_EQ(PresentOfIndex(10, true, true), Gems(15));
    struct Case {
        int index;
        bool collector, smasher;
        BoosterName gives;
    };
    // A locked CleanBoard falls back to CleanColor if the collector is unlocked, and otherwise to
    // BlowingBrick. The two flags are independent: the smasher alone is enough for CleanBoard.
    const Case cases[] = {
        {11, true, true, BoosterName::BlowingBrick},   {12, true, true, BoosterName::CleanColor},
        {13, true, true, BoosterName::CleanBoard},     {12, false, false, BoosterName::BlowingBrick},
        {13, false, false, BoosterName::BlowingBrick}, {13, true, false, BoosterName::CleanColor},
        {13, false, true, BoosterName::CleanBoard},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PresentOfIndex(test.index, test.collector, test.smasher), Booster(test.gives))
            << test.index << " " << test.collector << test.smasher;
    }
}

TEST(PresentRules, ABoosterCutToGemsIsWorthItsGems) {
    EXPECT_EQ(GemValueOf(Gems(12)), 12);
    EXPECT_EQ(GemValueOf(Booster(BoosterName::CleanBoard)), 40);
    EXPECT_EQ(GemValueOf(Booster(BoosterName::BlowingBrick)), 20);
    EXPECT_EQ(GemValueOf(Booster(BoosterName::CleanColor)), 30);
    EXPECT_EQ(GemValueOf({.PresentObjectType = PresentObjectType::Booster}), 0);
    // The cut present keeps its booster type, but its object type now says Gem, so the 3 gems
    // count and not the booster's 40.
    PresentObject cut = Booster(BoosterName::CleanBoard);
    cut.PresentObjectType = PresentObjectType::Gem;
    cut.GemAmount = 3;
    EXPECT_EQ(GemValueOf(cut), 3);
}

TEST(PresentRules, APresentIsMadeOnlyWhenTimeTallyScoreAndConnectionAllow) {
    // Each value sits at its limit: two minutes equal the interval, 45 is the highest tally that
    // passes with a cap of 50, and 101 is the first score above 100.
    const Eligibility allowed{.minutesSinceLastPresent = 2, .tally = 45, .score = 101, .online = true};
    EXPECT_TRUE(MayMakePresent(allowed, kInterval, kCap, kMinScore));

    // Works on a copy, so each case below breaks one condition while the others still hold.
    auto changed = [&](auto change) {
        Eligibility facts = allowed;
        change(facts);
        return MayMakePresent(facts, kInterval, kCap, kMinScore);
    };
    EXPECT_FALSE(changed([](Eligibility& facts) { facts.minutesSinceLastPresent = 1.99; }));
    EXPECT_FALSE(changed([](Eligibility& facts) { facts.presentPending = true; }));
    EXPECT_FALSE(changed([](Eligibility& facts) { facts.tally = 46; }));
    EXPECT_FALSE(changed([](Eligibility& facts) { facts.score = 100; }));
    EXPECT_FALSE(changed([](Eligibility& facts) { facts.online = false; }));
}

TEST(PresentRules, APresentThatWouldReachTheCapShrinksBelowIt) {
    // The result is an upper bound that is itself excluded: 50 less 45 leaves 5, so at most 4
    // gems. A present of 39 on a tally of 10 ends at 49, below the cap, and needs no bound.
    EXPECT_EQ(CapBound(10, 45, kCap), 5) << "1 to 4 gems";
    EXPECT_EQ(CapBound(40, 10, kCap), 40) << "a Smasher becomes 1 to 39 gems";
    EXPECT_EQ(CapBound(39, 10, kCap), std::nullopt);
    EXPECT_EQ(CapBound(15, 0, kCap), std::nullopt);
}

TEST(PresentRules, TheTallyAndThePopupGoByCalendarDay) {
    EXPECT_FALSE(IsNewTallyDay(At(10, 0), At(10, 23, 59)));
    EXPECT_TRUE(IsNewTallyDay(At(10, 23, 59), At(11, 0)));
    // 10 March and 31 days make 10 April, so comparing the day number alone would miss the change.
    EXPECT_TRUE(IsNewTallyDay(At(10, 0), DateOf(At(10, 0)) + std::chrono::days(31)))
        << "same day of a later month";
    // An empty date, as in a profile with no tally yet, counts as another day.
    EXPECT_TRUE(IsNewTallyDay({}, At(10, 12)));

    struct Case {
        DateTime popup, video;
        bool choosesPopup = false;
        const char* why = "";
    };
    // All are judged at noon on 10 March. The video at 13:00 on the 9th is 23 hours old and blocks
    // the pop-up; the one at noon on the 8th is exactly 48 hours old and no longer does.
    const Case cases[] = {
        {{}, {}, true, "a fresh profile"},
        {At(10, 8), {}, false, "already shown today"},
        {At(9, 23), {}, true, "shown yesterday"},
        {At(9, 8), At(9, 13), false, "a video less than two days ago"},
        {At(8, 8), At(8, 12), true, "a video exactly two days ago"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ChoosesPopup(test.popup, test.video, At(10, 12)), test.choosesPopup) << test.why;
    }
}

TEST(PresentRules, TheHandOverFliesAnIconForEveryFiveGems) {
    // The counts fit one icon for each full five gems and one more, but at least three: 15 gives 4
    // and 40 gives 9, while 1 gem still gives 3.
    const std::pair<int, int> cases[] = {{1, 3}, {9, 3}, {10, 3}, {15, 4}, {40, 9}};
    for (const auto& [gems, icons] : cases) {
        EXPECT_EQ(HandOverIconCount(gems), icons) << gems;
    }
}

}  // namespace
}  // namespace tumbra::presents
