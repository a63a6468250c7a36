/*
 * Grants and spends gems, then checks the saved profile, the reported events and the balance after
 * a relaunch.
 */
#include "core/wallet/FinancialHelper.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using Wallet = StateTest;

TEST_F(Wallet, SavesEveryChangeAndReportsWhyGemsWereGranted) {
    Data().CurrentLevel = 3;
    CurrentProfile().ShamanRank = 6;
    FinancialHelper& wallet = FinancialHelper::SingleInstance();
    wallet.AddPlayerGems_NoPurchase(5, GemEarnedSources::BonusBlock);
    wallet.AddPlayerGems_NoPurchase(15, GemEarnedSources::RankUpReward);
    wallet.AddPlayerGems_NoPurchase(80, GemEarnedSources::WelcomeGift);
    // 5 + 15 + 80, read from the file with no save call in the test.
    EXPECT_EQ(Io().GetUserPref().value().Gems, 100);
    wallet.UsePlayerGems(30, GemSinkSources::Mask);
    // Level and rank end up in the event's suffix, depending on the source; the welcome gift has
    // none. Spending adds no event here.
    EXPECT_THAT(analytics.events,
                testing::ElementsAre("+5 Gem BonusBlock/Level_3", "+15 Gem RankUpReward/Rank_6",
                                     "+80 Gem WelcomeGift/"));

    Relaunch();
    EXPECT_EQ(CurrentProfile().Gems, 70);
    EXPECT_EQ(CurrentProfile().GemSpent, 30);
}

}  // namespace
}  // namespace tumbra
