/*
 * Runs the shop's buying panel from the click to the celebration. `Buy` locks the panel and passes
 * the product to `BuyProductID`, which starts the purchase or, if the store is not ready, may keep
 * it for `OnInitialized`. `Celebrate` takes a grant that is already in the profile, unlocks the
 * panel and shows the message and the flying gems. Until those land, the gem label shows the
 * balance without them. Two tables link field names to buttons and price labels, and the loops
 * over them do the binding, locking and pricing.
 */
#include "shop/purchase/Purchaser.h"

#include <cmath>
#include <utility>

#include "core/play/Main.h"
#include "core/state/UserPref.h"
#include "core/util/DelayExecute.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/GUIManager.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "services/events/QxAdjust.h"
#include "shop/purchase/Grant.h"
#include "shop/purchase/ShopCatalogue.h"
#include "shop/views/DialogFullScreenShop.h"
#include "ui/dialogs/UILoader.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

/// When the flying gems reach the label.
constexpr float kGemsLandSeconds = 2.3f;

// The member pointer lets one table serve both `Describe` and `SetButtonsInteractable`. A button
// needs an entry to be bound by that loop and to be locked during a purchase.
struct BuyButton {
    std::string_view field;
    Handle<Button> Purchaser::*button;
};

constexpr BuyButton kBuyButtons[] = {
    {"btnBuyBundle1", &Purchaser::btnBuyBundle1},   {"btnBuyBundle2", &Purchaser::btnBuyBundle2},
    {"btnBuyBundle3", &Purchaser::btnBuyBundle3},   {"btnBuyBundle4", &Purchaser::btnBuyBundle4},
    {"btnBuyGemPack1", &Purchaser::btnBuyGemPack1}, {"btnBuyGemPack2", &Purchaser::btnBuyGemPack2},
    {"btnBuyGemPack3", &Purchaser::btnBuyGemPack3}, {"btnBuyGemPack4", &Purchaser::btnBuyGemPack4},
    {"btnBuyGemPack5", &Purchaser::btnBuyGemPack5}, {"btnBuyGemPack6", &Purchaser::btnBuyGemPack6},
    {"btnRemoveAds", &Purchaser::btnRemoveAds},
};

// `field` is the name that the label is bound by, and `productId` the key for its cached price.
struct PriceLabel {
    std::string_view field;
    Handle<Text> Purchaser::*label;
    std::string_view productId;
};

constexpr PriceLabel kPriceLabels[] = {
    {"txtBuyBundle1", &Purchaser::txtBuyBundle1, "GemBundle1"},
    {"txtBuyBundle2", &Purchaser::txtBuyBundle2, "GemBundle2"},
    {"txtBuyBundle3", &Purchaser::txtBuyBundle3, "GemBundle3"},
    {"txtBuyBundle4", &Purchaser::txtBuyBundle4, "GemBundle4"},
    {"txtGemCostPack1", &Purchaser::txtGemCostPack1, "Gems100"},
    {"txtGemCostPack2", &Purchaser::txtGemCostPack2, "Gems300"},
    {"txtGemCostPack3", &Purchaser::txtGemCostPack3, "Gems600"},
    {"txtGemCostPack4", &Purchaser::txtGemCostPack4, "Gems1400"},
    {"txtGemCostPack5", &Purchaser::txtGemCostPack5, "Gems3000"},
    {"txtGemCostPack6", &Purchaser::txtGemCostPack6, "Gems7000"},
    {"txtGemCostPack_S", &Purchaser::txtGemCostPack_S, "Pack_S"},
    {"txtGemCostPack_M", &Purchaser::txtGemCostPack_M, "Pack_M"},
    {"txtCostRemoveAds", &Purchaser::txtCostRemoveAds, "RemoveAd"},
    {"txtGemCostPiggyBank", &Purchaser::txtGemCostPiggyBank, "PiggyBank"},
};

// Call it once the grant is in the profile, because the end of the ad-free time is read from
// there. The days run from today to that end and are not taken from the grant; they are rounded to
// the nearest, so 9.6 becomes 10 and 9.4 becomes 9.
std::string SuccessMessage(const Grant& grant) {
    if (!grant.IsBundle()) return Localized("txt_Financial_GemPurchase_Success", grant.gems);
    const TimeSpan adFree = CurrentProfile().RemoveAdsForNDaysEndTime - Time::LocalDate();
    return Localized("txt_Financial_BundlePurchase_Success", std::lround(TotalDays(adFree)));
}

}  // namespace

TUMBRA_COMPONENT(Purchaser);

void Purchaser::Describe(Describer& type) {
    PurchaserBase::Describe(type);
    type.Field("fullScreenShopCurrentGems", &Purchaser::fullScreenShopCurrentGems)
        .Field("pnlPiggyBank", &Purchaser::pnlPiggyBank);
    for (const BuyButton& entry : kBuyButtons)
        type.Field(entry.field, entry.button);
    for (const PriceLabel& entry : kPriceLabels)
        type.Field(entry.field, entry.label);
    type.Message("BtnGemBuyPack1_Clicked", &Purchaser::BtnGemBuyPack1_Clicked)
        .Message("BtnGemBuyPack2_Clicked", &Purchaser::BtnGemBuyPack2_Clicked)
        .Message("BtnGemBuyPack3_Clicked", &Purchaser::BtnGemBuyPack3_Clicked)
        .Message("BtnGemBuyPack4_Clicked", &Purchaser::BtnGemBuyPack4_Clicked)
        .Message("BtnGemBuyPack5_Clicked", &Purchaser::BtnGemBuyPack5_Clicked)
        .Message("BtnGemBuyPack6_Clicked", &Purchaser::BtnGemBuyPack6_Clicked)
        .Message("BtnGemBuyPack_S_Clicked", &Purchaser::BtnGemBuyPack_S_Clicked)
        .Message("BtnGemBuyPack_M_Clicked", &Purchaser::BtnGemBuyPack_M_Clicked)
        .Message("BtnBuyBundle1_Clicked", &Purchaser::BtnBuyBundle1_Clicked)
        .Message("BtnBuyBundle2_Clicked", &Purchaser::BtnBuyBundle2_Clicked)
        .Message("BtnBuyBundle3_Clicked", &Purchaser::BtnBuyBundle3_Clicked)
        .Message("BtnBuyBundle4_Clicked", &Purchaser::BtnBuyBundle4_Clicked)
        .Message("BtnGemBuyPiggyBank_Clicked", &Purchaser::BtnGemBuyPiggyBank_Clicked)
        .Message("BtnRemoveAds_Clicked", &Purchaser::BtnRemoveAds_Clicked)
        .Message("btn_HideLoadingClicked", &Purchaser::btn_HideLoadingClicked)
        .Message("ShopViewTriggered", &Purchaser::ShopViewTriggered);
}

void Purchaser::OnStart() {
    Log::Info("Purchaser started");
    InitializePurchasing();
    // The store may answer much later, so cached prices fill the labels until `OnInitialized`
    // runs.
    SetGUIPricesFromCache();
    ShowGemCount();
}

void Purchaser::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    EnableBuyModal();
    SaveCacheAndSetPrices();
    // The exchange empties `InitAction` before it is used, and `initActionTried` is set before the
    // call. A purchase that again cannot start is therefore not stored a second time.
    if (const auto waiting = std::exchange(InitAction, std::nullopt)) {
        Log::Info("Purchaser running saved init action");
        initActionTried = true;
        BuyProductID(*waiting);
    }
    checkForGDPR();
}

void Purchaser::OnInitializeFailed(platform::InitializationFailure reason) {
    // Drops the waiting purchase and keeps later ones from being stored, so that none starts by
    // itself after the player was told of a connection error.
    InitAction.reset();
    initActionTried = true;
    Fail("txt_Financial_ConnectionError");
    LogInitializeFailure(reason);
}

void Purchaser::BtnGemBuyPiggyBank_Clicked() {
    // Sent on the click with false, before the outcome is known; `ReportGrant` sends the same
    // event with true after the grant.
    QxAdjust::inst().LogPiggyBankBuy(CurrentProfile().PiggyBankAmount, Place(), false);
    Buy(std::string(ShopCatalogue::kPiggyBank));
}

void Purchaser::BtnRemoveAds_Clicked() {
    // Checked ahead of `Buy`, so the panel is not locked for a purchase that will not start.
    if (CurrentProfile().RemoveAdsPurchased) return ShowAdsAlreadyRemoved();
    Buy(std::string(ShopCatalogue::kRemoveAd));
}

// Locks the panel before the store is asked. `EnableBuyModal` is the counterpart, and each outcome
// has to reach it for the buttons to work again.
void Purchaser::Buy(const std::string& productId) {
    DisableBuyModal();
    ShowLoading();
    BuyProductID(productId);
}

void Purchaser::BuyProductID(const std::string& productId) {
    QxAdjust::inst().LogGemShopClick(productId);
    if (StartPurchase(productId)) return;
    Log::Info("BuyProductID FAIL. Not initialized. Storing buy action");
    // Holds one product at most, the latest. Offline, or once a stored purchase has been tried or
    // the store has failed to start, the click is not kept.
    if (!initActionTried && App::IsOnline()) InitAction = productId;
}

void Purchaser::Celebrate(const Grant& grant) {
    // The profile already holds the new gems, so the label has to lag behind: with 100 before and
    // 300 bought it shows 400 - 300 = 100 now, and 400 after 2.3 seconds. The sum must grow before
    // `EnableBuyModal`, which redraws the label.
    gemsInFlight_ += grant.gems;
    // The amount is copied, because `grant` may be gone by then. Each purchase takes back only its
    // own share, so two flights that overlap do not disturb each other.
    CallAfter(kGemsLandSeconds, [this, gems = grant.gems] {
        gemsInFlight_ -= gems;
        ShowGemCount();
    });
    EnableBuyModal();
    if (grant.IsPiggyBank()) PiggyBankPanel::OnChange().Emit();
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    ShowMessage(SuccessMessage(grant));
    // The view may be absent, and then there is simply no animation.
    if (const auto view = Owner().Find<DialogFullScreenShop>())
        grant.IsBundle() ? view->AnimateOnPurchase() : view->MoveGemsToCounter();
}

void Purchaser::OnMessageClosed() {
    // The message itself counts as showing until its hide-end actions are over.
    DelayExecute::ShowAfter(
        [] {
            // Another dialog may still be open or have opened since; gestures are then left as
            // they are.
            if (!UILoader::Instance().HasDialogShowing()) Main::SetGestureInput(true);
        },
        0);
}

// Guarded, so that a failure while redrawing does not stop the caller: `Celebrate` still has to
// show its message, and `OnInitialized` to run a stored purchase.
void Purchaser::EnableBuyModal() {
    Guarded("EnableBuyModal exception occured.. ", [this] {
        HideLoading();
        ShowGemCount();
        SetButtonsInteractable(true);
        if (pnlPiggyBank) pnlPiggyBank->SetActive(PiggyBankPanel::IsPiggyOfferActive());
    });
}

void Purchaser::SetButtonsInteractable(bool interactable) {
    for (const BuyButton& entry : kBuyButtons) {
        // A panel may leave some of the buttons unset, and those are skipped.
        if (const Handle<Button>& button = this->*entry.button) button->interactable = interactable;
    }
}

void Purchaser::SetGUIPricesFromCache() {
    for (const PriceLabel& entry : kPriceLabels)
        ShowCachedPrice(this->*entry.label, entry.productId);
}

void Purchaser::ShowGemCount() {
    // With nothing in flight this is the plain balance.
    if (fullScreenShopCurrentGems)
        fullScreenShopCurrentGems->text = std::to_string(CurrentProfile().Gems - gemsInFlight_);
}

}  // namespace tumbra
