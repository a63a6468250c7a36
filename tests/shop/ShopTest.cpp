/*
 * Buys products through the real shop screens from the sandbox store and compares the player's
 * holdings before and after. A payment first becomes a pending transaction, then the grant is
 * saved, and only then is the transaction completed; many tests break in between these steps with
 * a relaunch, a file error or a closed shop. Whatever happens, a paid product must arrive exactly
 * once. Most tests follow the same order: set the sandbox, open the shop, note the holdings, pay,
 * and wait for a text or a state.
 */
#include <chrono>

#include <fmt/format.h>

#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/state/UserPref.h"
#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "shop/purchase/Purchaser.h"
#include "shop/purchase/PurchaserWithoutShop.h"
#include "shop/views/AnimatedGem.h"
#include "tests/flows/PurchaseTest.h"
#include "tests/support/SandboxTest.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

// Works on a copy, so the holdings noted before a purchase stay usable. The boosters count for
// each of the three kinds: 600 gems, 3 boosters and 7 days add 3 chargers, 3 collectors and 3
// smashers. Ad removal and the piggy bank are left alone, and callers set those themselves.
Holdings Plus(Holdings has, int gems, int boosters = 0, int adFreeDays = 0) {
    has.gems += gems;
    has.chargers += boosters;
    has.collectors += boosters;
    has.smashers += boosters;
    has.adFreeDays += adFreeDays;
    return has;
}

// Reads what the player sees. The object and the child must exist, as neither is checked before
// use.
std::string TextAt(std::string_view object, std::string_view path) {
    return FindObject(object)->Child(path).Get<Text>().text;
}

std::string PriceOn(std::string_view button) {
    return TextAt(button, "imgFace/txtLabel");
}

/// Where a product's button is.
enum class Way { Shop, WholeShop, PiggyRow, Offer };

// One row of the price list. The product is also the name of the test and the end of the analytics
// event, and for the piggy bank the gems are also the amount put in beforehand.
struct Sale {
    std::string product;
    Way way;
    std::string button;
    std::string price;
    int gems = 0;
    int boosters = 0;
    int adFreeDays = 0;
};

// GoogleTest finds this by argument type, and PrintToStringParamName makes the test's name from
// it. Product names must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Sale& sale, std::ostream* out) {
    *out << sale.product;
}

class ProductTest : public PurchaseTest, public testing::WithParamInterface<Sale> {
protected:
    void GoTo(const Sale& sale) {
        if (sale.way == Way::Offer) return OpenOffer(sale);
        // The bank is filled before the shop opens, so that the shop finds the offer when it
        // builds its rows.
        if (sale.way == Way::PiggyRow) OfferPiggyBank(sale.gems);
        OpenShop();
        if (sale.way == Way::WholeShop) driver.Tap("btnShowAll");
    }

    /// The offer pop-up, as a rule opens it while the sale's pack runs.
    void OpenOffer(const Sale& sale) {
        UserPref& profile = CurrentProfile();
        const bool small = sale.product == "Pack_S";
        // Name and number have to agree: WelcomeOffer with 1 sells Pack_S, LongTimeOffer with 2
        // sells Pack_M.
        profile.ActiveOfferPack = small ? "WelcomeOffer" : "LongTimeOffer";
        profile.WelcomeOfferPackNo = small ? 1 : 2;
        profile.WelcomeOfferStartDate = Time::LocalDate() - std::chrono::hours(1);
        profile.WelcomeOfferEndDate = Time::LocalDate() + std::chrono::hours(11);
        SaveProfile();
        SingletonManager::Instance().CanvasManager()->ShowWelcomeOfferModal("Home_Popup");
        driver.Wait(0.5);
        ASSERT_TRUE(Offers(sale.button));
        EXPECT_FALSE(Offers(small ? "btnBuyPack_M" : "btnBuyPack_S"));
        // The offer had 11 hours left, and half a second has passed since. Whole minutes are
        // shown, so 10:59:59.5 reads as 10 hours and 59 minutes.
        EXPECT_EQ(TextAt(small ? "pnlSpecialOffer_PackS" : "pnlSpecialOffer_PackM", "pnlCountdown/txtValue"),
                  UtilityTumbra::ConvertTimeSpanToDayHourMinute(std::chrono::minutes(10 * 60 + 59)));
    }
};

TEST_P(ProductTest, IsGrantedOnceAndKept) {
    const Sale& sale = GetParam();
    GoTo(sale);
    EXPECT_EQ(PriceOn(sale.button), sale.price);
    // Taken after GoTo, which may have put gems into the piggy bank, and before the payment.
    Holdings expected = Plus(Holdings::Now(), sale.gems, sale.boosters, sale.adFreeDays);
    expected.adsRemoved = sale.product == "RemoveAd";
    // Buying the bank empties it; the other products are sold here while it is empty.
    expected.inPiggyBank = 0;

    Pay(sale.button);
    // Boosters mark a bundle, whose message names the ad-free days: GemBundle1 reports 3 days,
    // Pack_M its 400 gems.
    AwaitText(expected.adsRemoved ? Localized("txt_Financial_RemoveAds_Success")
              : sale.boosters > 0 ? Localized("txt_Financial_BundlePurchase_Success", sale.adFreeDays)
                                  : Localized("txt_Financial_GemPurchase_Success", sale.gems));
    EXPECT_EQ(Holdings::Now(), expected);
    EXPECT_EQ(PendingTransactions(), 0u);
    EXPECT_FALSE(FindObject("pnlPiggyRow"));

    // A relaunch would bring out both a grant that was never saved and a transaction delivered a
    // second time. The journal outlives it, so the event is counted over both runs.
    ComeBack();
    EXPECT_EQ(Holdings::Now(), expected);
    EXPECT_EQ(std::ranges::count(JournalEvents("analytics"), "IAP_" + sale.product), 1);
}

// The numbers are gems, boosters of each kind and ad-free days. RemoveAd has none, because it sets
// a flag instead.
const Sale kSales[] = {
    {"Gems100", Way::Shop, "btnBuyGemPack1", "$0.99", 100},
    {"Gems300", Way::Shop, "btnBuyGemPack2", "$2.49", 300},
    {"Gems600", Way::Shop, "btnBuyGemPack3", "$4.49", 600},
    {"Gems1400", Way::WholeShop, "btnBuyGemPack4", "$9.99", 1400},
    {"Gems3000", Way::WholeShop, "btnBuyGemPack5", "$19.99", 3000},
    {"Gems7000", Way::WholeShop, "btnBuyGemPack6", "$39.99", 7000},
    {"Pack_S", Way::Offer, "btnBuyPack_S", "$0.99", 200},
    {"Pack_M", Way::Offer, "btnBuyPack_M", "$1.99", 400},
    {"RemoveAd", Way::Shop, "btnRemoveAds", "$2.99"},
    {"PiggyBank", Way::PiggyRow, "btnBuyPiggyBank", "$2.99", 520},
    {"GemBundle1", Way::Shop, "btnBuyBundle1", "$2.99", 200, 1, 3},
    {"GemBundle2", Way::Shop, "btnBuyBundle2", "$6.99", 600, 3, 7},
    {"GemBundle3", Way::WholeShop, "btnBuyBundle3", "$14.99", 1500, 5, 7},
    {"GemBundle4", Way::WholeShop, "btnBuyBundle4", "$29.99", 3200, 11, 30},
};

INSTANTIATE_TEST_SUITE_P(Shop, ProductTest, testing::ValuesIn(kSales), testing::PrintToStringParamName());

using ShopTest = PurchaseTest;

TEST_F(ShopTest, AFailedBuySaysSoGrantsNothingAndLetsThePlayerTryAgain) {
    // A declined card, a player who cancels, and no connection. The second needs no trouble in the
    // sandbox, as the cancel button is the trouble; in the third no sheet appears, so there is no
    // button to tap.
    const struct {
        std::string trouble, cure, sheetButton;
    } cases[] = {{"store.declined true", "store.declined false", "btnPay"},
                 {"store.declined false", "store.declined false", "btnCancel"},
                 {"online false", "online true", ""}};
    OpenShop();
    const Holdings before = Holdings::Now();
    for (const auto& [trouble, cure, sheetButton] : cases) {
        SCOPED_TRACE(trouble);
        Do("sandbox " + trouble);
        driver.Tap("btnBuyBundle1");
        if (!sheetButton.empty()) TapWhenReady(sheetButton);
        AwaitText(Localized("txt_Financial_Error"));
        TapWhenReady("btnOk");
        EXPECT_EQ(Holdings::Now(), before);
        EXPECT_EQ(PendingTransactions(), 0u);
        Do("sandbox " + cure);
    }
    // The same shop, still open after three failures, must sell normally.
    Pay("btnBuyBundle1");
    Await("the grant", [&] { return Holdings::Now() == Plus(before, 200, 1, 3); });
}

TEST_F(ShopTest, AWithdrawnProductOpensNoSheet) {
    // Set before the shop opens, so that the purchase meets a store that no longer has the
    // product.
    Do("sandbox store.withdrawn Gems100");
    OpenShop();
    driver.Tap("btnBuyGemPack1");
    AwaitText(Localized("txt_Financial_Error"));
    EXPECT_FALSE(FindObject("btnPay"));
}

TEST_F(ShopTest, AStoreThatCannotStartSaysSoAndShowsTheCachedPrices) {
    for (const auto& [trouble, cure] :
         {std::pair{"online false", "online true"}, {"store.unavailable true", "store.unavailable false"}}) {
        Do(fmt::format("sandbox {}", trouble));
        // The failed start stays silent here; the message is due only when the player opens the
        // shop.
        ComeBack();
        EXPECT_FALSE(UILoader::Instance().HasDialogShowing());
        const Holdings before = Holdings::Now();
        OpenShop();
        AwaitText(Localized("txt_Financial_ConnectionError"));
        TapWhenReady("btnOk");
        // With no store to ask, this price can only come from an earlier start.
        EXPECT_EQ(PriceOn("btnBuyGemPack2"), "$2.49");

        Do(fmt::format("sandbox {}", cure));
        // The store works again, and the shop that was already open must take up the purchase
        // without a relaunch. Leaving it with Back costs nothing and brings the button back.
        driver.Tap("btnBuyGemPack2");
        driver.Wait(2);
        EXPECT_TRUE(Shows(Localized("txt_Financial_Loading2")));
        driver.Back();
        EXPECT_TRUE(Offers("btnBuyGemPack2"));
        EXPECT_EQ(Holdings::Now(), before);
    }
}

TEST_F(ShopTest, TheLatestBuyWaitsForASlowStore) {
    Do("sandbox store.delay 4");
    OpenShop();
    const Holdings before = Holdings::Now();
    driver.Tap("btnBuyGemPack1");
    TapWhenReady("btnOk");
    // Replaces the purchase of 100 gems that is still waiting for the store.
    driver.Tap("btnBuyGemPack3");
    driver.Wait(0.5);
    EXPECT_TRUE(Shows(Localized("txt_Financial_Loading2")));
    EXPECT_FALSE(FindObject("btnPay"));

    TapWhenReady("btnPay");
    // Longer than the store's delay of 4, so a sheet for the first purchase would have had time to
    // appear. The balance grows by 600, not by 700.
    driver.Wait(5);
    EXPECT_EQ(Holdings::Now(), Plus(before, 600));
    EXPECT_FALSE(FindObject("btnPay"));
}

TEST_F(ShopTest, ABundlePaidBeforeARelaunchIsGrantedWholeAndOnce) {
    OpenShop();
    const Holdings before = Holdings::Now();
    Pay("btnBuyBundle2");
    Await("the payment", [] { return PendingTransactions() == 1; });
    // The relaunch has to fall between payment and grant. If the grant were already made, the
    // ledger copied next would no longer hold the payment.
    ASSERT_EQ(Holdings::Now(), before);
    const std::string ledger = host.files.Read("sandbox/store-ledger.ini").value();

    ComeBack();
    EXPECT_EQ(Holdings::Now(), Plus(before, 600, 3, 7));
    EXPECT_EQ(PendingTransactions(), 0u);

    // The store has missed the completion, and delivers again.
    host.files.Write("sandbox/store-ledger.ini", ledger);
    // The same transaction arrives a second time and must be recognised: it is completed, but the
    // gems stay at 600 more and do not become 1200.
    ComeBack();
    EXPECT_EQ(Holdings::Now(), Plus(before, 600, 3, 7));
    EXPECT_EQ(PendingTransactions(), 0u);
}

TEST_F(ShopTest, APaymentThatOutlastsTheShopGoesToTheHomeScreen) {
    OpenShop();
    const Holdings before = Holdings::Now();
    // Set after the shop has opened, so that only the purchase is slow and not the start of the
    // store.
    Do("sandbox store.delay 3");
    Pay("btnBuyGemPack2");
    TapWhenReady("btnOk");
    driver.Back();
    Await("the shop to close", [] { return !FindComponent<Purchaser>(); });
    // Makes sure the grant was not already made by the shop, for then the home screen would have
    // nothing left to do.
    ASSERT_EQ(Holdings::Now(), before);
    driver.Wait(3);
    EXPECT_EQ(Holdings::Now(), Plus(before, 300));
}

TEST_F(ShopTest, NoFileErrorDuringADeliveryLosesOrRepeatsIt) {
    int held = 0;
    // Each pass buys one bundle and lets a later file operation of its delivery fail: the first,
    // then the second, and so on. The loop ends with the first pass in which the delivery was over
    // before the fault struck, so every operation has had its turn.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        const Holdings before = Holdings::Now();
        OpenShop();
        Pay("btnBuyBundle1");
        Await("the payment", [] { return PendingTransactions() == 1; });
        host.faults.FailAt(step, platform::FileFault::Error);
        driver.Wait(0.3);
        // Read before the relaunch, whose own file operations must not count as part of the
        // delivery.
        const bool struck = host.faults.HasStruck();
        // Still pending means that the error prevented the save: nothing may be granted yet, and
        // the player is told. Otherwise the delivery got through in spite of the error. Either way
        // the bundle must be there once after the relaunch.
        if (PendingTransactions() > 0) {
            ++held;
            EXPECT_EQ(Holdings::Now(), before);
            EXPECT_TRUE(Shows(Localized("txt_Financial_NotSaved")));
        }
        ComeBack();
        ASSERT_EQ(Holdings::Now(), Plus(before, 200, 1, 3));
        if (!struck) break;
    }
    // Without this the test would also pass if no error ever held up a delivery.
    EXPECT_GT(held, 0);
}

TEST_F(ShopTest, AFullDiskKeepsThePaymentPending) {
    OfferPiggyBank(600);
    OpenShop();
    Holdings holdings = Holdings::Now();
    Pay("btnBuyPiggyBank");
    Await("the payment", [] { return PendingTransactions() == 1; });
    // Strikes the first file operation after the payment, so the grant cannot be saved and the
    // bank must keep its 600 gems.
    host.faults.FailAt(1, platform::FileFault::DiskFull);
    AwaitText(Localized("txt_Financial_NotSaved"));
    EXPECT_EQ(Holdings::Now(), holdings);

    ComeBack();
    holdings.inPiggyBank = 0;
    EXPECT_EQ(Holdings::Now(), Plus(holdings, 600));
}

TEST_F(ShopTest, AFailureToDrawLeavesTheGrantAndCompletesIt) {
    OpenShop();
    const Holdings before = Holdings::Now();
    // Takes away the picture that the flying icons are made from, so that drawing fails after the
    // grant. The expected failure is announced before the payment causes it.
    FindObject("FullScreenshop")->Child("imgFlyingGem").DestroyNow();
    ExpectFailures(1);
    Pay("btnBuyGemPack1");
    driver.Wait(1);
    // The drawing error must not keep the transaction open, or the store would deliver it again.
    EXPECT_EQ(PendingTransactions(), 0u);
    ComeBack();
    EXPECT_EQ(Holdings::Now(), Plus(before, 100));
}

TEST_F(ShopTest, BundlesAddUpAndTheirIconsFlyToTheBalance) {
    CurrentProfile().Gems = 5;
    // 54 hours are 2.25 days; the bundle's 3 days are added to them, and 5.25 is reported as 5.
    CurrentProfile().RemoveAdsForNDaysEndTime = Time::LocalDate() + std::chrono::hours(54);
    OpenShop();
    Pay("btnBuyBundle1");
    AwaitText(Localized("txt_Financial_BundlePurchase_Success", 5));
    EXPECT_EQ(FindComponents<AnimatedGem>().size(), 11u);
    // The balance on screen waits for the icons: 5 while they fly, 5 + 200 once they have landed.
    EXPECT_EQ(TextAt("pnlBalance", "txtValue"), "5");
    driver.Wait(3);
    EXPECT_EQ(FindComponents<AnimatedGem>().size(), 0u);
    EXPECT_EQ(TextAt("pnlBalance", "txtValue"), "205");
}

TEST_F(ShopTest, AdRemovalIsSoldOnceAndOnlyAppleRestoresIt) {
    OpenShop();
    Pay("btnRemoveAds");
    AwaitText(Localized("txt_Financial_RemoveAds_Success"));
    TapWhenReady("btnOk");
    driver.Tap("btnRemoveAds");
    AwaitText(Localized("txt_Financial_RemoveAds_Purchased"));
    TapWhenReady("btnOk");

    // Forgets the purchase in the profile, so that only a restore can bring it back.
    CurrentProfile().RemoveAdsPurchased = false;
    driver.Tap("btnShowAll");
    ScrollTo("restorePurchases");
    // Google Play has to come first, because nothing clears the flag again once Apple's restore
    // has set it.
    for (const std::string platform : {"GooglePlay", "AppleAppStore"}) {
        Do("sandbox store.platform " + platform);
        driver.Tap("restorePurchases");
        driver.Wait(1);
        EXPECT_EQ(CurrentProfile().RemoveAdsPurchased, platform == "AppleAppStore");
    }
}

TEST_F(ShopTest, TheCurrencyDecidesTheConsentAreaOnceInTheLoader) {
    // -1 stands for undecided: the euro, in either letter case, turns it into 0 and the pound into
    // 1. Mind the direction, as 0 goes with the euro. Values already decided stay as they are.
    for (const auto& [currency, before, after] :
         {std::tuple{"eur", -1, 0}, {"EUR", 0, 0}, {"USD", 1, 1}, {"GBP", -1, 1}}) {
        Do(fmt::format("sandbox store.currency {}", currency));
        CurrentProfile().isGDPRArea = before;
        CurrentProfile().consentGiven = 1;
        // The loader works on the stored profile, so the undecided value has to be saved before
        // the relaunch.
        SaveProfile();
        driver.Relaunch();
        Await("the loader's end", [] { return Scene::ActiveName() != "LevelLoader"; });
        EXPECT_EQ(CurrentProfile().isGDPRArea, after) << currency;
    }
}

TEST_F(ShopTest, ABuyOutsideTheShopOutlastsAFailedStart) {
    Do("sandbox store.unavailable true");
    ComeBack();
    FindComponent<PurchaserWithoutShop>()->Btn_RemoveAdsClicked();
    AwaitText(Localized("txt_Financial_ConnectionError"));
    TapWhenReady("btnOk");

    // Both buys now start at once, and the store takes only the first.
    Do("sandbox store.unavailable false");
    OfferPiggyBank(450);
    // This click starts the store again, and the ad removal that failed before is still
    // remembered. It goes first, so the sheet belongs to it, and the piggy bank keeps its 450
    // gems.
    FindComponent<PurchaserWithoutShop>()->Btn_PiggyBankClicked();
    TapWhenReady("btnPay");
    driver.Wait(1);
    EXPECT_TRUE(CurrentProfile().RemoveAdsPurchased);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 450);
}

TEST_F(ShopTest, TheGameOverPageSellsAdRemovalUnderTheStoresOwnId) {
    Do("sandbox ads.nofill true");
    Do("sandbox store.platform AmazonApps");
    StartGame();
    PlayBadlyToTheEnd();
    // The page appears only some time after the last move, hence the longer limit.
    TapWhenReady("BtnRemoveAd", 40);
    TapWhenReady("btnPay");
    Await("the grant", [] { return CurrentProfile().RemoveAdsPurchased; });
    EXPECT_FALSE(UILoader::Instance().HasDialogShowing());
    // The Amazon store knows the product by this id, and the journal shows what was really asked
    // for.
    EXPECT_NE(JournalLines("store").at(0).find("tumbra_removead"), std::string::npos);
}

TEST_F(ShopTest, AnEmptyPiggyBankIsCompletedWithoutHoldingUpTheLoader) {
    // A payment for a bank with nothing in it. There is nothing to grant, but an open transaction
    // would come back at every start.
    host.files.Write("sandbox/store-ledger.ini", "pending.1 = PiggyBank");
    // Leaves the consent area undecided, so that the loader needs the store's currency during the
    // same start in which the payment arrives.
    CurrentProfile().isGDPRArea = -1;
    SaveProfile();
    const Holdings before = Holdings::Now();
    ComeBack();
    EXPECT_EQ(Holdings::Now(), before);
    EXPECT_EQ(PendingTransactions(), 0u);
}

TEST_F(ShopTest, TheBundleShopSellsWhatMoreReveals) {
    SingletonManager::Instance().CanvasManager()->ShowBundleShop();
    const Holdings before = Holdings::Now();
    TapWhenReady("btnMore");
    driver.Wait(0.5);
    // btnMore swaps the bundles on show, so the first one must be gone before the fourth is
    // tapped.
    EXPECT_FALSE(Offers("btnBuyBundle1"));
    driver.Tap("btnBuyBundle4");
    TapWhenReady("btnPay");
    Await("the grant", [&] { return Holdings::Now() == Plus(before, 3200, 11, 30); });
}

TEST_F(ShopTest, TheBoardAndTheClockComeBackAfterBuyingInAGame) {
    Do("play TimeBased");
    AwaitMyTurn();
    const auto clock = SingletonManager::Instance().GameEngineTimeBased();
    Await("the clock", [&] { return !clock->IsPaused(); });
    // The second round also shows that the first purchase left the game in working order.
    for (const std::string_view shop : {UIPrefabs::panelFullScreenShop, UIPrefabs::panelBuyGems}) {
        UILoader::Instance().PushDialog(shop);
        driver.Wait(1);
        // Only panelBuyGems reports the clock as paused; under the full-screen shop it does not.
        // After closing, both must leave it running and the board open to gestures again.
        EXPECT_EQ(clock->IsPaused(), shop == UIPrefabs::panelBuyGems);
        Pay("btnBuyGemPack1");
        AwaitText(Localized("txt_Financial_GemPurchase_Success", 100));
        TapWhenReady("btnOk");
        TapWhenReady("btnClose");
        driver.Wait(0.5);
        EXPECT_FALSE(clock->IsPaused());
        EXPECT_TRUE(FindComponent<Gestures>());
    }
}

}  // namespace
}  // namespace tumbra
