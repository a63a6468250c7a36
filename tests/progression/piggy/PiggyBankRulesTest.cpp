/*
 * Checks the piggy bank's rules as plain functions on a profile and a given time, with no game
 * running. Deposits change the amount and may start the offer period, and the other functions
 * derive the discount, text, expiry and bar positions. The thresholds that recur are 450 gems for
 * the offer and 600 for the brim.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "core/state/UserPref.h"
#include "progression/piggy/PiggyBankRules.h"

namespace tumbra {
namespace {

using std::chrono::hours;

const DateTime kNow = ToDateTime({2025, 3, 10, 12, 0, 0});

// From 450 to 600 the values fit a straight line from 33 to 50, cut to whole numbers: 500 lies a
// third of the way, at about 38.7, and gives 38.
TEST(PiggyBankRules, TheDiscountRisesFromAThirdToAHalf) {
    const struct {
        int amount, discount;
    } cases[] = {{0, 33}, {449, 33}, {450, 33}, {500, 38}, {540, 43}, {599, 49}, {600, 50}};
    for (const auto& [amount, discount] : cases)
        EXPECT_EQ(PiggyDiscountRatio(amount), discount) << amount;
}

TEST(PiggyBankRules, TheDescriptionFollowsTheAmount) {
    EXPECT_EQ(PiggyDescriptionKey(0), "txt_PiggyBankDesc_State1");
    EXPECT_EQ(PiggyDescriptionKey(449), "txt_PiggyBankDesc_State1");
    EXPECT_EQ(PiggyDescriptionKey(450), "txt_PiggyBankDesc_State2");
    EXPECT_EQ(PiggyDescriptionKey(599), "txt_PiggyBankDesc_State2");
    EXPECT_EQ(PiggyDescriptionKey(600), "txt_PiggyBankDesc_State3");
    EXPECT_EQ(PiggyDescriptionKey(601), std::nullopt);
}

TEST(PiggyBankRules, TheFirstPresentToReachTheOfferStartsItsPeriodAndTheBrimHolds) {
    UserPref profile;
    profile.PiggyBankAmount = 100;
    EXPECT_FALSE(DepositPresentGems(profile, 12, kNow).offerStarted) << "112 is below the offer";
    profile.PiggyBankAmount = 449;
    EXPECT_FALSE(DepositBonusGem(profile).offerStarted);
    EXPECT_EQ(profile.PiggyBankAmount, 450);
    EXPECT_EQ(profile.PiggyBankOfferEndDate, DateTime{}) << "a bonus gem starts no offer";

    // The amount already stands at 450 through the bonus gem, yet this present still starts the
    // period, because no end date is set.
    const PiggyDeposit first = DepositPresentGems(profile, 12, kNow);
    EXPECT_TRUE(first.offerStarted);
    EXPECT_EQ(first.after, 462);
    EXPECT_EQ(profile.PiggyBankOfferEndDate, kNow + hours(120));

    profile.PiggyBankAmount = 590;
    // 590 and 15 would make 605, so just 10 go in, and the running period keeps its end.
    const PiggyDeposit second = DepositPresentGems(profile, 15, kNow + hours(3));
    EXPECT_FALSE(second.offerStarted);
    EXPECT_EQ(second.after - second.before, 10);
    EXPECT_EQ(profile.PiggyBankOfferEndDate, kNow + hours(120));
    EXPECT_EQ(DepositBonusGem(profile).after, 600);
}

TEST(PiggyBankRules, AnOfferExpiresOnlyOnceItsEndHasPassed) {
    UserPref profile;
    // A profile without an end date has no offer that could expire.
    EXPECT_FALSE(PiggyOfferExpired(profile, kNow));
    profile.PiggyBankOfferEndDate = kNow;
    EXPECT_FALSE(PiggyOfferExpired(profile, kNow));
    EXPECT_TRUE(PiggyOfferExpired(profile, kNow + hours(1)));
}

TEST(PiggyBankRules, TheOfferMarkStaysClearOfTheBrim) {
    EXPECT_FLOAT_EQ(PiggyMidMarkX(200, 40), 100);
    // Half of 100 would be 50; the mark moves left to 35 to keep its distance from the brim.
    EXPECT_FLOAT_EQ(PiggyMidMarkX(100, 60), 35);
    EXPECT_FLOAT_EQ(PiggyFillWidth(460, 6, 300), 228.5f);
}

}  // namespace
}  // namespace tumbra
