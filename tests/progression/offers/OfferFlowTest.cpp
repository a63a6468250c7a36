#include <chrono>

#include "core/board/GameLogic.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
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

    /// Plays a game until its game-over page begins, refusing the revival.
    void LoseAGame() {
        StartGame();
        PlayToTheEnd();
    }

    void PlayToTheEnd() {
        for (int moves = 0; moves < kMostMoves && !GameLogic::SingleInstance().levelOver; ++moves)
            Offers("btnTutorialTipContinue") ? TapWhenReady("btnTutorialTipContinue") : PlayBadMove();
        Await(
            "the end", [] { return Offers("btnRevive") || FindObject("CanvasGameOverFull"); }, 30);
        if (Offers("btnRevive")) driver.Back();
    }

    void EndAGame() {
        LoseAGame();
        ReachGameOverPage();
    }

    /// Answers which pop-up comes by itself at the end of the game.
    std::string PromptAfterTheGame() {
        Await(
            "a prompt",
            [] { return FindObject("pnlSpecialOfferOverlay") || FindObject("pnlPiggyPanelOverlay"); }, 30);
        return FindObject("pnlSpecialOfferOverlay") ? "offer" : "piggy bank";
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
    TapWhenReady("btnClose");
    Await("the offer closed", [] { return !FindObject("pnlSpecialOfferOverlay"); });
    driver.Tap("btnGameOverFullHome");
    AwaitScene("Home");

    // Enough boosters that the end of a game prompts no pack and leaves the badge in sight.
    Do("booster BlowingBrick 5");
    driver.Skip(3 * kDay);
    EXPECT_TRUE(GameOverOffersAPack());
    driver.Skip(3 * kDay);
    EXPECT_TRUE(GameOverOffersAPack());
    EXPECT_EQ(CurrentProfile().WelcomeOfferPackNo, 4);
    driver.Skip(3 * kDay);
    EXPECT_FALSE(GameOverOffersAPack()) << "from the fourth offer on, six days apart";
    driver.Skip(3 * kDay + 18 * 3600);
    EXPECT_TRUE(GameOverOffersAPack()) << "inside the offer six days after the fourth";
    EXPECT_EQ(CurrentProfile().WelcomeOfferPackNo, 5);
}

TEST_F(TimedOffers, TheEndOfAGameOffersAPackOrElseThePiggyBank) {
    UserPref& profile = CurrentProfile();
    profile.Count_TotalGameEnd = 3;
    profile.PiggyBankAmount = 600;
    profile.PiggyBankOfferEndDate = Time::LocalDate() + std::chrono::hours(100);
    profile.PiggyPopupLastShown = Time::LocalDate();
    profile.PiggyPopupPromptState = 1;
    SaveProfile();

    LoseAGame();
    EXPECT_EQ(PromptAfterTheGame(), "offer") << "after the fourth game, to a player short of boosters";
    EXPECT_EQ(CurrentProfile().PiggyPopupPromptState, 1) << "the piggy bank is not asked then";
    TapWhenReady("btnClose");

    Do("booster BlowingBrick 5");
    driver.Skip(kDay);
    ReachGameOverPage();
    // Straight into the next game: the home screen would make the day's piggy-bank prompt itself.
    TapWhenReady("btnReplayGameOverFull");
    AwaitMyTurn();
    PlayToTheEnd();
    EXPECT_EQ(PromptAfterTheGame(), "piggy bank") << "a player with boosters; the next day; full";
    EXPECT_EQ(CurrentProfile().PiggyPopupPromptState, 3);
}

}  // namespace
}  // namespace tumbra
