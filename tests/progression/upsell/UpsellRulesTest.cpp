/*
 * Checks the rules that decide when an offer, a piggy bank prompt or a booster tip may appear. The
 * rules are plain functions of a profile, a booster stock and a moment in time, so no scene or
 * running clock is needed and each test passes its own "now". They report a decision and leave the
 * bookkeeping to the caller, which is why the tests write the shown dates and prompt states back
 * into the profile between calls.
 */
#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "boosters/inventory/Booster.h"
#include "core/state/UserPref.h"
#include "progression/upsell/UpsellRules.h"

namespace tumbra {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fixed moment that the other times are counted from; noon keeps additions of a few hours within
// the same day.
const DateTime kNoon = ToDateTime({2025, 3, 10, 12, 0, 0});

// The arguments run charger, collector, smasher, but the array starts with the smasher, and the
// results expected below follow the array. The charger has no flag because it is unlocked in every
// stock built here.
GameBoosters Stock(int chargers, int collectors, int smashers, bool collectorUnlocked = true,
                   bool smasherUnlocked = true) {
    return {{{.BoosterName = BoosterName::CleanBoard, .Count = smashers, .Unlocked = smasherUnlocked},
             {.BoosterName = BoosterName::BlowingBrick, .Count = chargers, .Unlocked = true},
             {.BoosterName = BoosterName::CleanColor, .Count = collectors, .Unlocked = collectorUnlocked}}};
}

TEST(UpsellRules, TheOfferFollowsAGameOnlyForAPlayerWhoUsesBoostersAndLacksThem) {
    const struct {
        const char* why;
        int uses;
        GameBoosters boosters;
        TimeSpan sinceLastShown;
        bool shows;
    } cases[] = {
        {"one use in a lifetime", 1, Stock(1, 1, 0), days(1), false},
        {"two uses, two in stock", 2, Stock(1, 1, 0), days(1), true},
        {"three in stock", 2, Stock(1, 1, 1), days(1), false},
        {"locked boosters do not count", 2, Stock(2, 5, 5, false, false), days(1), true},
        {"twenty minutes exactly", 2, Stock(0, 0, 0), minutes(20), false},
        {"twenty-one minutes", 2, Stock(0, 0, 0), minutes(21), true},
    };
    for (const auto& [why, uses, boosters, sinceLastShown, shows] : cases) {
        SCOPED_TRACE(why);
        UserPref profile;
        profile.BoosterChargerUsedTimes = uses;
        profile.WelcomeOfferPopupLastShown = kNoon - sinceLastShown;
        EXPECT_EQ(OfferPromptFitsGameEnd(profile, boosters, kNoon), shows);
    }
}

TEST(UpsellRules, TheHomeScreenOfferWaitsFiveMinutesAfterTheOpening) {
    UserPref profile;
    profile.LastTimeGameOpened = kNoon;
    EXPECT_FALSE(OfferPromptFitsHomeScreen(profile, kNoon));
    EXPECT_FALSE(OfferPromptFitsHomeScreen(profile, kNoon + minutes(4)));
    // The five-minute limit is inclusive, unlike the twenty minutes after a game.
    EXPECT_TRUE(OfferPromptFitsHomeScreen(profile, kNoon + minutes(5)));
    profile.WelcomeOfferPopupLastShown = kNoon;
    // Twenty minutes after the opening would be late enough, so it is the offer just shown that
    // holds this one back.
    EXPECT_FALSE(OfferPromptFitsHomeScreen(profile, kNoon + minutes(20)));
}

TEST(UpsellRules, ThePiggyPromptComesOncePerDayAtTheOfferTheBrimAndTheLastDay) {
    UserPref profile;
    const DateTime monday = kNoon;
    // One short of the 450 at which the first prompt becomes due.
    profile.PiggyBankAmount = 449;
    EXPECT_EQ(PiggyPromptDue(profile, monday), std::nullopt);

    profile.PiggyBankAmount = 450;
    profile.PiggyBankOfferEndDate = monday + hours(120);
    // The result is the set of prompt flags to store, or nullopt when no prompt is due. The next
    // two lines store it as the caller would.
    ASSERT_EQ(PiggyPromptDue(profile, monday), kPiggyPromptedAtOffer);
    profile.PiggyPopupPromptState = kPiggyPromptedAtOffer;
    profile.PiggyPopupLastShown = monday;

    profile.PiggyBankAmount = 600;
    EXPECT_EQ(PiggyPromptDue(profile, monday + hours(5)), std::nullopt) << "one prompt a day";
    // A day later the full bank adds its flag to the one already stored, so the result holds both.
    ASSERT_EQ(PiggyPromptDue(profile, monday + days(1)), kPiggyPromptedAtOffer | kPiggyPromptedWhenFull);
    profile.PiggyPopupPromptState = kPiggyPromptedAtOffer | kPiggyPromptedWhenFull;
    profile.PiggyPopupLastShown = monday + days(1);

    EXPECT_EQ(PiggyPromptDue(profile, monday + days(2)), std::nullopt);
    // The offer ends 120 hours after monday, which is day 5. Both flags are already set, so the
    // state comes back unchanged, yet a value rather than nullopt means that the prompt is due.
    EXPECT_EQ(PiggyPromptDue(profile, monday + days(5)), profile.PiggyPopupPromptState)
        << "the offer ends today";

    profile.PiggyBankAmount = 0;
    profile.PiggyBankOfferEndDate = {};
    // Clearing the flags is what lets the same 450 prompt a second time.
    profile.PiggyPopupPromptState = 0;
    profile.PiggyBankAmount = 450;
    EXPECT_EQ(PiggyPromptDue(profile, monday + days(9)), kPiggyPromptedAtOffer)
        << "a new period prompts again";
}

TEST(UpsellRules, TheDangerTipWantsAnExperiencedPlayerAndABoosterStillToLearn) {
    UserPref profile;
    profile.Count_TotalGameEnd = 2;
    EXPECT_FALSE(BoosterTipFits(profile, 4, kNoon));
    // The second argument has its limit between 4 and 5, and the profile needs at least two
    // finished games.
    EXPECT_TRUE(BoosterTipFits(profile, 5, kNoon));
    profile.DateBoosterSuggestionLastShown = kNoon - minutes(15);
    EXPECT_FALSE(BoosterTipFits(profile, 5, kNoon));
    // A full day has passed since the last tip, so the single finished game is the only thing left
    // to refuse it.
    profile.Count_TotalGameEnd = 1;
    EXPECT_FALSE(BoosterTipFits(profile, 5, kNoon + days(1)));

    // The boosters count as learnt at different points: two uses are enough for the charger, while
    // the smasher is still suggested after two.
    profile.BoosterSmasherUsedTimes = 2;
    profile.BoosterChargerUsedTimes = 2;
    profile.BoosterCollectorUsedTimes = 1;
    EXPECT_THAT(BoostersToSuggest(profile, Stock(0, 0, 0)),
                ElementsAre(BoosterName::CleanBoard, BoosterName::CleanColor));
    // The smasher and collector drop out because they are locked and the charger because it is
    // learnt. Taking one use away from the charger brings it back.
    EXPECT_THAT(BoostersToSuggest(profile, Stock(0, 0, 0, false, false)), IsEmpty());
    profile.BoosterChargerUsedTimes = 1;
    EXPECT_THAT(BoostersToSuggest(profile, Stock(0, 0, 0, false, false)),
                ElementsAre(BoosterName::BlowingBrick));

    // Shaking looks at the stock alone, so uses play no part and each unlocked booster is listed,
    // even with a count of zero.
    EXPECT_THAT(BoostersToShake(Stock(0, 0, 0, false, true)),
                ElementsAre(BoosterName::CleanBoard, BoosterName::BlowingBrick));
}

}  // namespace
}  // namespace tumbra
