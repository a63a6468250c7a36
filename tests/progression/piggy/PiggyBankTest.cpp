/*
 * Plays the piggy bank in the running game: filling it, its dialog and purchase, the end of its
 * offer, its prompts and its hold on a timed game. Deposits go through PiggyBankPanel into the
 * profile, and the views follow on a change signal or at their own refresh, so tests wait before
 * they read a view. Time is moved with driver.Skip for hours and driver.Wait for seconds. The
 * purchase tests use a sandbox store whose state is set by commands.
 */
#include <algorithm>
#include <chrono>

#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "progression/piggy/BonusGemPiggy.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "progression/upsell/UpSellDecisionMaker.h"
#include "tests/flows/PurchaseTest.h"
#include "tests/support/SandboxTest.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

// In seconds, the unit that driver.Skip takes.
constexpr double kHour = 3600;

/// The first name is found anywhere, the rest below it.
Handle<Object> Find(std::string_view path) {
    // A path without a slash is looked up whole, since substr up to npos takes all of it. If the
    // first name is not found, the empty handle is returned before anything below it is searched.
    const std::size_t slash = path.find('/');
    const Handle<Object> first = FindObject(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
}

// The object has to exist and carry a Text; IsShown is the one to use for a part that may be
// missing.
std::string TextOf(std::string_view path) {
    return Find(path)->Get<Text>().text;
}

// A missing object counts as not shown, and so does an active one below an inactive parent.
bool IsShown(std::string_view path) {
    const Handle<Object> object = Find(path);
    return object && object->IsActiveInTree();
}

constexpr std::string_view kHomeCount = "pnlPiggyIcon/btnPiggy/pnlFace/imgCount/txtGemAmount";

class PiggyBank : public PurchaseTest {
protected:
    /// Presents that the player let go, as they arrive.
    void Deposit(int gems) {
        // DepositPresent changes the profile at once; the signal then tells the views, and the
        // wait gives the shown count time to catch up.
        PiggyBankPanel::DepositPresent(gems);
        PiggyBankPanel::OnChange().Emit();
        driver.Wait(1.2);
    }

    void OpenDialog() {
        TapWhenReady("btnPiggy");
        driver.Wait(1);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // to its next line.
        ASSERT_TRUE(FindObject("pnlPiggyPanelOverlay"));
    }

    void CloseDialog() {
        TapWhenReady("btnClose");
        // Checked straight after the tap, while the overlay may still be closing; after the Await
        // below it would prove nothing.
        EXPECT_FALSE(Offers("btnBuyPiggyBank")) << "a pop-up on its way out sells nothing";
        Await("the dialog gone", [] { return !FindObject("pnlPiggyPanelOverlay"); });
    }
};

TEST_F(PiggyBank, FillsUpIsOfferedAndIsBoughtOnceByRealTaps) {
    const int gemsBefore = CurrentProfile().Gems;
    EXPECT_EQ(TextOf(kHomeCount), "0");
    Deposit(300);
    EXPECT_EQ(TextOf(kHomeCount), "300");
    EXPECT_FALSE(IsShown("pnlPiggyIcon/pnlCountdown"));

    OpenDialog();
    EXPECT_EQ(TextOf("pnlPiggyContent/txtPopupDescription"), Localized("txt_PiggyBankDesc_State1", 450));
    EXPECT_TRUE(IsShown("btnBuyPiggyBank/imgFacePassive"));
    EXPECT_FALSE(IsShown("pnlPiggyContent/pnlDiscount"));
    driver.Tap("btnBuyPiggyBank");
    driver.Wait(1);
    EXPECT_FALSE(Offers("btnPay")) << "not for sale below the offer";
    CloseDialog();

    // Read before Deposit, whose wait moves the time on: the 120 hours count from the moment the
    // gems go in.
    const DateTime reached = Time::LocalDate();
    Deposit(160);
    EXPECT_TRUE(PiggyBankPanel::IsPiggyOfferActive());
    EXPECT_EQ(CurrentProfile().PiggyBankOfferEndDate, reached + std::chrono::hours(120));
    EXPECT_TRUE(IsShown("pnlPiggyIcon/pnlCountdown"));
    OpenDialog();
    // 300 and 160 make 460 gems, ten past the threshold of 450, which puts the discount at 34.
    EXPECT_EQ(TextOf("pnlPiggyContent/pnlDiscount/txtLabel"), "%34 OFF");
    EXPECT_EQ(TextOf("pnlPiggyContent/txtPopupDescription"), Localized("txt_PiggyBankDesc_State2"));
    EXPECT_EQ(TextOf("pnlPiggyContent/imgAmount/txtGemAmount"), "460");
    EXPECT_FALSE(IsShown("btnBuyPiggyBank/imgFacePassive"));

    Pay("btnBuyPiggyBank");
    AwaitText(Localized("txt_Financial_GemPurchase_Success", 460));
    // Run once after the payment and again after coming back, so that a purchase handled twice
    // would show in the gems.
    const auto bought = [&] {
        EXPECT_EQ(CurrentProfile().Gems, gemsBefore + 460);
        EXPECT_EQ(CurrentProfile().PiggyBankAmount, 0);
        EXPECT_EQ(CurrentProfile().PiggyBankOfferEndDate, DateTime{});
        EXPECT_EQ(CurrentProfile().PiggyPopupPromptState, 0);
    };
    bought();
    EXPECT_EQ(PendingTransactions(), 0u);
    ComeBack();
    bought();
    EXPECT_EQ(std::ranges::count(JournalEvents("analytics"), "IAP_PiggyBank"), 1);
    EXPECT_EQ(TextOf(kHomeCount), "0");
}

TEST_F(PiggyBank, AnOfferLeftUnboughtEmptiesThePiggyBankAtTheNextViewUpdate) {
    Deposit(520);
    driver.Skip(119 * kHour);
    driver.Wait(11);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 520) << "a day before the end";
    // Now 121 hours have passed, beyond the 120 of the period. The wait lets a view refresh, and
    // it is that refresh which empties the piggy bank.
    driver.Skip(2 * kHour);
    driver.Wait(11);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 0);
    EXPECT_EQ(CurrentProfile().PiggyBankOfferEndDate, DateTime{});
    EXPECT_FALSE(PiggyBankPanel::IsPiggyOfferActive());

    Deposit(450);
    EXPECT_TRUE(PiggyBankPanel::IsPiggyOfferActive())
        << "the next deposit that reaches the offer starts a new one";
}

// The deposit itself has to notice that the offer is over. The old 520 gems are dropped, so 40
// remain and not 560, and the end date is cleared with them; otherwise the next refresh would take
// the new gems too.
TEST_F(PiggyBank, GemsThatComeAfterTheOfferEndedStartTheNextPeriod) {
    Deposit(520);
    driver.Skip(121 * kHour);
    // Before any view has refreshed and emptied the piggy bank.
    PiggyBankPanel::DepositPresent(40);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 40);
    EXPECT_EQ(CurrentProfile().PiggyBankOfferEndDate, DateTime{});
    driver.Wait(11);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 40) << "the new period is not emptied";
    const DateTime reached = Time::LocalDate();
    // 40 and 410 make exactly 450, which is enough to start a period.
    Deposit(410);
    EXPECT_EQ(CurrentProfile().PiggyBankOfferEndDate, reached + std::chrono::hours(120));
}

TEST_F(PiggyBank, AFlyingBonusGemDropsOneGemInAndStartsNoOffer) {
    CurrentProfile().PiggyBankAmount = 449;
    SaveProfile();
    StartGame();
    // The component is put on a bare object in the HUD and does the rest itself: its flight, then
    // the deposit of one gem. 449 becomes 450, the offer's threshold, but no end date is set.
    Object::Create("imgBonusGem", FindObject("CanvasTopMenu")).Add<BonusGemPiggy>();
    driver.Wait(1.5 + 1.2);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 450);
    EXPECT_EQ(CurrentProfile().PiggyBankOfferEndDate, DateTime{});
    EXPECT_EQ(TextOf("pnlPiggyBank/pnlPiggyIcon/btnPiggy/pnlFace/imgCount/txtGemAmount"), "450");
}

TEST_F(PiggyBank, TheHomeScreenPromptsOnceADayFromTheOffer) {
    Deposit(455);
    ComeBack();
    Await("the prompt", [] { return static_cast<bool>(FindObject("pnlPiggyPanelOverlay")); });
    CloseDialog();
    // The second return falls on the same day as the first prompt, so nothing opens.
    ComeBack();
    driver.Wait(2);
    EXPECT_FALSE(FindObject("pnlPiggyPanelOverlay")) << "once a day";
}

TEST_F(PiggyBank, APresentDepositIsKeptOnceWhenTheGameIsLeftDuringItsFlight) {
    StartGame();
    // No change signal follows, as if the gems were still flying. The profile already holds them,
    // so leaving the scene neither loses them nor adds them again.
    PiggyBankPanel::DepositPresent(15);
    Do("scene " + std::string(Scenes::kHome));
    driver.Wait(1);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 15);
    driver.Relaunch();
    driver.Wait(2);
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 15);
}

TEST_F(PiggyBank, ItsBuyButtonAnswersATapBeforeTheStoreIsReady) {
    CurrentProfile().PiggyPopupLastShown = Time::LocalDate();  // No prompt opens it by itself.
    OfferPiggyBank(500);
    // The button must answer even when there is no store: the tap brings up the connection message
    // instead of being ignored.
    Do("sandbox store.unavailable true");
    ComeBack();
    OpenDialog();
    driver.Tap("btnBuyPiggyBank");
    AwaitText(Localized("txt_Financial_ConnectionError"));
    TapWhenReady("btnOk");

    Do("sandbox store.unavailable false");
    // With a store that takes five seconds, the loading text shows first and the payment follows
    // from the same tap, without a second one.
    Do("sandbox store.delay 5");
    ComeBack();
    OpenDialog();
    driver.Tap("btnBuyPiggyBank");
    driver.Wait(0.5);
    EXPECT_TRUE(Shows(Localized("txt_Financial_Loading2")));
    TapWhenReady("btnPay", 15);
    AwaitText(Localized("txt_Financial_GemPurchase_Success", 500));
    EXPECT_EQ(CurrentProfile().PiggyBankAmount, 0);
}

TEST_F(PiggyBank, ItsDialogHoldsTheClockOfATimedGameAndTheBoard) {
    Do("play TimeBased");
    AwaitMyTurn();
    const auto clock = SingletonManager::Instance().GameEngineTimeBased();
    // The clock may still be held when the turn begins. Waiting until it runs makes the later
    // pause the dialog's doing.
    Await("the clock", [&] { return !clock->IsPaused(); });
    TapWhenReady("btnPiggy");
    driver.Wait(1);
    EXPECT_TRUE(clock->IsPaused());
    // The board is blocked by taking its Gestures component away, which has to be back once the
    // dialog is gone.
    EXPECT_FALSE(FindComponent<Gestures>());
    CloseDialog();
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_TRUE(FindComponent<Gestures>());
}

TEST_F(PiggyBank, AHudIconShakesWhenNoBoosterTipComes) {
    StartGame();
    const Handle<Object> icon = FindObject("btnBoosterBlowing")->FindChild("imgFace/imgIcon");
    // Called directly, so the test need not wait for the game to decide on a shake. The icon is
    // enlarged at once and is back at its size after about four seconds.
    UpSellDecisionMaker::SingleInstance().ShakeOneBoosterIcon();
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.3f) << "the Charger is the only one unlocked";
    driver.Wait(4.1);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
}

TEST_F(PiggyBank, ItsDialogAndTheOfferReadWellInEveryLanguage) {
    // The three amounts are an empty piggy bank, one on offer and a full one. Those with gems get
    // an end date still ahead, so that they are not emptied as expired.
    for (const int amount : {0, 520, 600}) {
        CurrentProfile().PiggyBankAmount = amount;
        CurrentProfile().PiggyBankOfferEndDate =
            amount > 0 ? Time::LocalDate() + std::chrono::hours(100) : DateTime{};
        for (const char* language : {"English", "Chinese", "Arabic"}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(amount));
            Do(std::string("language ") + language);
            OpenDialog();
            ExpectEveryTextReadable();
            CloseDialog();
            SingletonManager::Instance().CanvasManager()->ShowWelcomeOfferModal("Home_Popup");
            ExpectEveryTextReadable();
            TapWhenReady("btnClose");
            Await("the offer closed", [] { return !FindObject("pnlSpecialOfferOverlay"); });
            // Set after the offer has closed, so it counts from the next pass on: Chinese and
            // Arabic at 520 and English at 600 start with LongTimeOffer.
            CurrentProfile().ActiveOfferPack = amount == 520 ? "LongTimeOffer" : "WelcomeOffer";
        }
    }
}

}  // namespace
}  // namespace tumbra
