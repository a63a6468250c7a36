/*
 * Checks the player's stock of boosters: its starting values, buying, unlocking, use and refilling
 * over time. Changes go through the manager, and most tests then relaunch to see which of them
 * were saved. The clock is moved by hand, so refill times are exact.
 */
#include "boosters/inventory/BoosterManager.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using enum BoosterName;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsSupersetOf;

class Inventory : public StateTest {
protected:
    static BoosterManager& Manager() { return BoosterManager::SingleInstance(); }
};

TEST_F(Inventory, ANewPlayerHoldsLockedBoosters) {
    EXPECT_THAT(Data().CurrentGameBoosters.BoosterList,
                ElementsAre(FieldsAre(BlowingBrick, DateTime(), 20, 600, 2, false, false),
                            FieldsAre(CleanColor, DateTime(), 30, 1800, 1, false, false),
                            FieldsAre(CleanBoard, DateTime(), 40, 10800, 1, false, false)));
    // A default date means never used, so there is no refill time left to wait.
    EXPECT_EQ(BoosterOf(CleanColor).PercentToRefill(), 0);
}

TEST_F(Inventory, PurchasesGrantsAndUnlocksAreSaved) {
    CurrentProfile().Gems = 100;
    Manager().BuyBooster(CleanColor, 3, 90);
    // A price of zero is a grant: it adds to the stock and is still logged, as "-0 Gem".
    Manager().BuyBooster(CleanBoard, 1, 0);
    Manager().UnlockBooster(BlowingBrick);
    EXPECT_THAT(analytics.events,
                IsSupersetOf({"-90 Gem CleanColor/CleanColor", "-0 Gem CleanBoard/CleanBoard",
                              R"(BoosterBuyCleanBoard {"levelno":"0"})"}));

    Relaunch();
    EXPECT_EQ(CurrentProfile().Gems, 10);
    EXPECT_EQ(BoosterOf(CleanColor).Count, 4);
    EXPECT_EQ(BoosterOf(CleanBoard).Count, 2);
    EXPECT_TRUE(BoosterOf(BlowingBrick).Unlocked);
}

TEST_F(Inventory, AUseIsCountedButLeavesTheStockToItsAnimation) {
    Data().CurrentLevel = 4;
    Manager().UseBooster(CleanColor);
    // Using a booster records the use but doesn't lower the count.
    EXPECT_EQ(BoosterOf(CleanColor).Count, 1);
    EXPECT_EQ(Data().UsedBoosterCountInSession, 1);
    EXPECT_THAT(analytics.events, Contains(R"(BstSquirrel {"levelno":"4"})"));
    host.clock.Advance(std::chrono::seconds(450));
    // The value is the share of waiting still left: 450 of 1800 seconds have passed, which leaves
    // 0.75.
    EXPECT_EQ(BoosterOf(CleanColor).PercentToRefill(), 0.75);

    Relaunch();
    EXPECT_EQ(CurrentProfile().BoosterCollectorUsedTimes, 1);
    // The number of uses is saved at once, but the time of use is not.
    EXPECT_EQ(BoosterOf(CleanColor).LastUsed, DateTime());
}

TEST_F(Inventory, TheRefillWaitsForAnEmptyStockAndItsTime) {
    Manager().UseBooster(CleanBoard);
    // Both stocks are empty, but CleanBoard was just used and must wait, while CleanColor was
    // never used and refills at once. BlowingBrick still has two and gains nothing.
    BoosterOf(CleanBoard).Count = BoosterOf(CleanColor).Count = 0;
    Manager().TrackBoosterRefill(Data().CurrentGameBoosters);
    Relaunch();
    EXPECT_EQ(BoosterOf(CleanBoard).Count, 0);
    EXPECT_EQ(BoosterOf(CleanColor).Count, 1);
    EXPECT_EQ(BoosterOf(BlowingBrick).Count, 2);
}

}  // namespace
}  // namespace tumbra
