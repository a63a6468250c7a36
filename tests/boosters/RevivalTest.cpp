/*
 * Plays the offer to continue a lost game from end to end: how an offer is chosen, paid for,
 * refused or abandoned, and what is saved. The first test draws offers straight from the rules;
 * the others go through the real screens, losing with Lose, answering the card and then checking
 * with ExpectRevived or ExpectGameOver. Profile and game data are shared singletons, so tests set
 * the counters before losing, as these decide the offer. Many relaunch before checking, which
 * proves that the values were saved.
 */
#include <climits>

#include "boosters/inventory/BoosterManager.h"
#include "boosters/revival/RevivalManager.h"
#include "boosters/revival/RevivalRules.h"
#include "core/board/GameLogic.h"
#include "core/state/GameData.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "progression/skins/SkinManager.h"
#include "tests/flows/FlowTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/dialogs/UILoader.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using enum RevivalPriceType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each row draws 4000 offers and compares the number of gem offers with the expected share, give
// or take 100. At 5,000 points that is about 667 and at 2,000,000 about 3800. A share of zero
// allows no gem offer at all, and a second refusal brings even the highest score down to that.
TEST(RevivalRules, GemOffersGrowLikelierWithTheScoreUntilTwoAreRefused) {
    const struct {
        int score, refusals;
        double gemShare;
    } cases[] = {{4'999, 0, 0},        {5'000, 0, 1 / 6.0}, {20'000, 1, 0.5},
                 {2'000'000, 0, 0.95}, {INT_MAX, 0, 0.95},  {2'000'000, 2, 0}};
    constexpr int kDraws = 4000;
    platform::Random random(7);
    for (const auto& [score, refusals, gemShare] : cases) {
        UserPref profile;
        // Puts the profile past the fixed first offers, so that the score and the refusals decide.
        profile.tutorialRevivalCount = 3;
        profile.cancelledGemRevivalCount = refusals;
        int gemOffers = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            gemOffers +=
                ChooseRevivalOffer(profile, score, 0, {}, random).RevivalOfferPriceType == IAP ? 1 : 0;
        }
        EXPECT_NEAR(gemOffers, gemShare * kDraws, gemShare == 0 ? 0 : kDraws / 40) << score;
    }
}

class Revival : public FlowTest {
protected:
    // Starts each test inside a running game, with the introductions out of the way and one
    // finished game on record.
    Revival() {
        ArriveAtHome();
        SkipIntroductions();
        CurrentProfile().Count_TotalGameEnd = 1;
        NewGame();
    }

    static GameData& Data() { return GameData::SingleInstance(); }
    // Dereferences the component found, so call this, and Offer below, just while the card is on
    // screen.
    static RevivalManager& Card() { return *FindComponent<RevivalManager>(); }
    static RevivalObject Offer() { return Card().CurrentRevivalObject.value(); }
    /// How far the player is through the first offers, and the gem offers refused in a row.
    static std::pair<int, int> Counters() {
        return {CurrentProfile().tutorialRevivalCount, CurrentProfile().cancelledGemRevivalCount};
    }

    void NewGame() {
        tumbra::StartGame(driver, GameModeEnum::Normal);
        AwaitMyTurn();
    }
    // Puts one brick in every row up to the board's height, which loses the game.
    static void FillBoard() {
        std::vector<StagedBrick> tower(Constants::boardHeight);
        for (int row = 0; StagedBrick & brick : tower) {
            brick.row = row++;
        }
        ReplaceBoard(tower);
    }
    // Needs an offer to come up. Where none is due, or something must happen before it appears,
    // tests call FillBoard directly.
    void Lose() {
        FillBoard();
        AwaitButton("btnRevive");
        driver.Wait(0.5);
    }
    void ExpectRevived() {
        AwaitMyTurn();
        EXPECT_THAT(UILoader::Instance().DialogNames(), IsEmpty());
        // Row 6 must still hold a brick: a revival makes room but doesn't wipe the board.
        EXPECT_FALSE(Data().boardMatrix.IsRowEmpty(6));
        EXPECT_THAT(BoardFaults(), IsEmpty());
    }
    void ExpectGameOver() {
        // The count is read before waiting, so call this before the game can have ended; otherwise
        // the awaited increase has already happened.
        const int ended = CurrentProfile().Count_TotalGameEnd;
        Await(
            "the end of the game", [&] { return CurrentProfile().Count_TotalGameEnd == ended + 1; }, 20);
        EXPECT_FALSE(FindComponent<RevivalManager>());
    }
    void WatchVideo() {
        driver.Tap("btnRevive");
        // The card disappearing is the sign that the reward has arrived.
        Await("the reward", [] { return !FindComponent<RevivalManager>(); });
    }
};

TEST_F(Revival, TheLadderGoesFromFreeToGemsToVideoWithTwoRevivalsAGame) {
    // Enough for the second offer's price of 50, so the tap pays at once instead of opening the
    // shop.
    CurrentProfile().Gems = 70;
    Data().CurrentScore = 42;
    Lose();
    EXPECT_THAT(Buttons(), ElementsAre("btnRevive"));
    EXPECT_TRUE(Shows("Score: 42"));
    driver.Tap("btnRevive");
    ExpectRevived();
    EXPECT_GE(Data().CurrentScore, 42);

    Lose();
    EXPECT_TRUE(Shows("50"));
    EXPECT_FALSE(Offer().OfferBundledBooster);
    // Read again right before the tap, so that the difference is the price alone.
    const int gems = CurrentProfile().Gems;
    driver.Tap("btnRevive");
    EXPECT_EQ(CurrentProfile().Gems, gems - 50);
    ExpectRevived();

    // Two revivals have been used in this game, so no button will appear and Lose would wait in
    // vain.
    FillBoard();
    ExpectGameOver();

    // The expected first counter after each video: it goes to 3, then to 4, and stays there.
    for (const int step : {3, 4, 4}) {
        NewGame();
        Lose();
        ASSERT_EQ(Offer().RevivalOfferPriceType, RewardedAd);
        WatchVideo();
        ExpectRevived();
        driver.Relaunch();
        EXPECT_EQ(Counters(), std::pair(step, 0));
    }
}

TEST_F(Revival, TheSecondGemOfferOfAGameBringsTheBestUnlockedBooster) {
    CurrentProfile().tutorialRevivalCount = 4;
    CurrentProfile().cancelledGemRevivalCount = 1;
    CurrentProfile().Gems = 100;
    Data().CurrentScore = 2'000'000;
    // One revival already used makes this the game's second offer. It costs 100 gems, which leaves
    // the profile with none.
    Data().RevivalsUsedInThisGame = 1;
    BoosterManager::SingleInstance().UnlockBooster(BoosterName::CleanColor);
    const int collectors = Data().CurrentGameBoosters.Get(BoosterName::CleanColor).Count;
    Lose();
    ASSERT_EQ(Offer().OfferBundledBooster, BoosterName::CleanColor);
    EXPECT_EQ(Card().go_imgBoosterIcon->picture,
              CurrentSkin().GetBoosterIcon(BoosterName::CleanColor, SkinBoosterIconType::NORMAL));

    driver.Tap("btnRevive");
    // Relaunching straight after the tap checks that the payment, the booster and the cleared
    // refusal count are all saved by then.
    driver.Relaunch();
    EXPECT_EQ(CurrentProfile().Gems, 0);
    EXPECT_EQ(Data().CurrentGameBoosters.Get(BoosterName::CleanColor).Count, collectors + 1);
    EXPECT_EQ(Counters(), std::pair(4, 0));
}

TEST_F(Revival, TheCloseButtonCountsARefusalAndTheBackKeyDoesNot) {
    CurrentProfile().tutorialRevivalCount = 1;
    const struct {
        bool byButton;
        // From {1, 0} the back key changes nothing. Closing the gem offer gives {2, 1}; closing
        // the next gives {3, 0}, clearing the gem refusals. A further refusal leaves {3, 0}.
        std::pair<int, int> counters;
    } cases[] = {{false, {1, 0}}, {true, {2, 1}}, {true, {3, 0}}, {true, {3, 0}}};
    for (const auto& [byButton, counters] : cases) {
        Lose();
        byButton ? driver.Tap("btnRefuseRevival") : driver.Back();
        ExpectGameOver();
        driver.Relaunch();
        EXPECT_EQ(Counters(), counters);
        NewGame();
    }
}

TEST_F(Revival, BackingOutOfTheShopAndThenTheCardEndsTheGame) {
    CurrentProfile().tutorialRevivalCount = 1;
    // One gem short of the price, so the tap opens the shop above the card and takes nothing.
    CurrentProfile().Gems = 49;
    Lose();
    driver.Tap("btnRevive");
    driver.Wait(1);
    EXPECT_THAT(UILoader::Instance().DialogNames(), ElementsAre("pnlRevivalOverlay", "FullScreenshop"));
    EXPECT_EQ(CurrentProfile().Gems, 49);
    // The first back closes the shop and returns to the card, the second gives up the revival.
    // Neither counts as a refusal.
    driver.Back();
    AwaitButton("btnRevive");
    driver.Wait(1);
    driver.Back();
    ExpectGameOver();
    EXPECT_EQ(Counters(), std::pair(1, 0));
}

TEST_F(Revival, ADialogOpenedWhileTheBoardIsEatenKeepsTheBackKeyAfterTheOffer) {
    FillBoard();
    // The piggy bank is tapped before the offer appears, so its dialog is already open when the
    // card arrives. It must outlast the card and be the one that the next back key closes.
    TapWhenReady("btnPiggy");
    AwaitButton("btnRevive");
    driver.Tap("btnRevive");
    Await("the piggy bank alone", [] {
        return UILoader::Instance().DialogNames() == std::vector<std::string>{"pnlPiggyPanelOverlay"};
    });

    driver.Back();
    Await("the piggy bank closed", [] { return UILoader::Instance().DialogNames().empty(); });
    // With no dialog left, the back key pauses the game, which btnResume shows.
    driver.Back();
    AwaitButton("btnResume");
}

TEST_F(Revival, TheOfferOutlastsAVideoThatIsLeftEarlyOrMissing) {
    CurrentProfile().tutorialRevivalCount = 2;
    // Stores the count so that it is still 2 after the relaunch below.
    SaveProfile();
    Lose();
    driver.Tap("btnRevive");
    driver.Wait(1);
    // Leaves the video after a second, before the reward; the button must be offered again.
    driver.Back();
    driver.Wait(6);
    ASSERT_TRUE(Offers("btnRevive"));

    Do("sandbox online false");
    Do("sandbox ads.nofill true");
    driver.Relaunch();
    NewGame();
    Lose();
    driver.Tap("btnRevive");
    EXPECT_TRUE(Shows(Localized("txt_Financial_NoAdsAvailable")));
    // A video that can't be shown costs neither a step, a refusal nor a revival.
    EXPECT_EQ(Counters(), std::pair(2, 0));
    EXPECT_EQ(Data().RevivalsUsedInThisGame, 0);
}

TEST_F(Revival, RelaunchingAtAnyPointOfARevivalLeavesAGameThatCanBePlayed) {
    // The negative value means no tap: the relaunch then comes while the card is still open. The
    // others relaunch just after accepting and during the refill.
    for (const double secondsIntoRefill : {-1.0, 0.1, 1.0}) {
        // Makes the offer the free first one each time round, so a tap leads straight to the
        // refill without gems or a video.
        CurrentProfile().tutorialRevivalCount = 0;
        Lose();
        if (secondsIntoRefill > 0) {
            driver.Tap("btnRevive");
            driver.Wait(secondsIntoRefill);
        }
        driver.Relaunch();
        EXPECT_FALSE(HasSavedGame());
        NewGame();
        EXPECT_THAT(BoardFaults(), IsEmpty());
    }
}

}  // namespace
}  // namespace tumbra
