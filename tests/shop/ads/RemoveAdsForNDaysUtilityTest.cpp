/*
 * Moves the host's clock by hand to find the exact tick at which a granted ad-free period ends.
 */
#include "shop/ads/RemoveAdsForNDaysUtility.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using std::chrono::days;
using AdFreeDays = StateTest;

TEST_F(AdFreeDays, AddToWhatIsLeftAndNotToWhatHasRunOut) {
    const auto ads = RemoveAdsForNDaysUtility::SingleInstance;
    EXPECT_FALSE(ads().IsRemoveAdsActive());
    ads().IncreaseRemoveAdsDuration(days(3));
    host.clock.Advance(days(1));
    ads().IncreaseRemoveAdsDuration(days(3));

    Relaunch();
    // Two of the first three days are left when three more are added, so five remain, and the end
    // itself is no longer active.
    host.clock.Advance(days(5) - TimeSpan(1));
    EXPECT_TRUE(ads().IsRemoveAdsActive());
    host.clock.Advance(TimeSpan(1));
    EXPECT_FALSE(ads().IsRemoveAdsActive());

    host.clock.Advance(days(10));
    ads().IncreaseRemoveAdsDuration(days(3));
    EXPECT_EQ(CurrentProfile().RemoveAdsForNDaysEndTime, host.clock.Now() + days(3));
}

}  // namespace
}  // namespace tumbra
