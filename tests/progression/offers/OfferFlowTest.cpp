#include <chrono>

#include "core/board/GameLogic.h"
#include "core/state/UserPref.h"
#include "engine/scene/Scene.h"
#include "tests/flows/FlowTest.h"

namespace tumbra {
namespace {

constexpr double kDay = 24 * 3600;
constexpr int kMostMoves = 200;

class TimedOffers : public FlowTest {
protected:
    TimedOffers() {
        // A player who knows every booster, so that no tip on danger stops the games.
        CurrentProfile().BoosterChargerUsedTimes = 2;
        CurrentProfile().BoosterCollectorUsedTimes = 2;
        CurrentProfile().BoosterSmasherUsedTimes = 3;
        ArriveAtHome();
    }

    /// Plays a game to its game-over page, refusing the revival.
    void EndAGame() {
        StartGame();
        for (int moves = 0; moves < kMostMoves && !GameLogic::SingleInstance().levelOver; ++moves)
            Offers("btnTutorialTipContinue") ? TapWhenReady("btnTutorialTipContinue") : PlayBadMove();
        Await(
            "the end", [] { return Offers("btnRevive") || FindObject("CanvasGameOverFull"); }, 30);
        if (Offers("btnRevive")) driver.Back();
        ReachGameOverPage();
    }

    /// Plays a game, and answers whether its page wears the offer badge.
    bool GameOverOffersAPack() {
        EndAGame();
        const bool badge = Offers("pnlSpecialOffer");
        driver.Tap("btnGameOverFullHome");
        AwaitScene("Home");
        return badge;
    }

    void OpenFromTheBadge() {
        EndAGame();
        TapWhenReady("pnlSpecialOffer");
        AwaitButton("btnClose");
    }
};

TEST_F(TimedOffers, TheGameOverBadgeFollowsTheCycleAcrossTheCalendar) {
    OpenFromTheBadge();
    EXPECT_TRUE(Offers("btnBuyPack_S")) << "the welcome offer sells the small pack";
    EXPECT_FALSE(Offers("btnBuyPack_M"));
    TapWhenReady("btnClose");
    Await("the offer closed", [] { return !FindObject("pnlSpecialOfferOverlay"); });
    driver.Tap("btnGameOverFullHome");
    AwaitScene("Home");

    driver.Skip(4 * kDay);
    EXPECT_FALSE(GameOverOffersAPack()) << "a day after the welcome offer";
    driver.Skip(1 * kDay + 3600);
    EXPECT_TRUE(GameOverOffersAPack()) << "the next welcome offer, two days after the first";
    EXPECT_EQ(CurrentProfile().ActiveOfferPack, "WelcomeOffer");

    driver.Skip(3 * kDay);
    OpenFromTheBadge();
    EXPECT_TRUE(Offers("btnBuyPack_M")) << "a long-time offer after a whole gap";
    EXPECT_EQ(CurrentProfile().WelcomeOfferPackNo, 2);
}

}  // namespace
}  // namespace tumbra
