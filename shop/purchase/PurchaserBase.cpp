/*
 * Takes a buy from the click to the saved grant and keeps the pop-ups in step with it.
 * `StartPurchase` hands a product to the store, whose answer returns through `ProcessPurchase` or
 * `OnPurchaseFailed`. A good answer is saved, then reported, then shown; a bad one ends in `Fail`.
 * `store_` is null until `InitializePurchasing` has run, so callers test `IsInitialized` before
 * they use it. The two pop-up handles are shared state: they decide which pop-up may open, and
 * whether a closing counts as the player's own.
 */
#include "shop/purchase/PurchaserBase.h"

#include <utility>

#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/GUIEventListener.h"
#include "services/events/GameLog.h"
#include "shop/purchase/Grant.h"
#include "shop/purchase/ShopCatalogue.h"
#include "shop/views/DialogFullScreenShop.h"
#include "ui/dialogs/DialogInfo.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {

using platform::InitializationFailure;
using platform::ProcessingResult;
using platform::PurchaseFailure;

namespace platform {
TUMBRA_ENUM_NAMES(InitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
TUMBRA_ENUM_NAMES(PurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, UserCancelled,
                  PaymentDeclined)
}  // namespace platform

namespace {

constexpr std::string_view kErrorKey = "txt_Financial_Error";
/// The product whose currency tells where the player lives.
constexpr std::string_view kCountryProduct = "Gems100";

}  // namespace

void PurchaserBase::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("RestorePurchases", &PurchaserBase::RestorePurchases);
}

// Gives up this component's share of the store controller. The loading pop-up is hidden by hand
// only when the component goes while its scene stays.
void PurchaserBase::OnDestroy() {
    store_.reset();
    if (!Scene::IsUnloading()) HideLoading();
}

// The null test must come first, since `store_` is empty before `InitializePurchasing` and again
// after `OnDestroy`.
bool PurchaserBase::IsInitialized() const {
    return store_ && store_->IsInitialized();
}

bool PurchaserBase::IsOnFullScreenShop() const {
    return static_cast<bool>(Owner().Find<DialogFullScreenShop>());
}

// Replaces any controller held so far and registers this component as its listener. The outcome
// arrives later in `OnInitialized` or `OnInitializeFailed`, so a caller cannot count on a ready
// store when this returns.
void PurchaserBase::InitializePurchasing() {
    store_ = Service<platform::Store>().Initialize(ShopCatalogue::Definitions(), *this);
}

void PurchaserBase::LogInitializeFailure(InitializationFailure reason) {
    Log::Info("OnInitializeFailed: {}", NameOf(reason));
    switch (reason) {
        case InitializationFailure::PurchasingUnavailable:
            return Log::Info("Billing disabled!");
        case InitializationFailure::NoProductsAvailable:
            return Log::Info("No products available for purchase!");
        case InitializationFailure::AppNotKnown:
            return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
    }
}

// The result tells only whether the store was ready. A product that is unknown or not for sale
// also gives true, because `Fail` has already told the player and ended the buy. The log entry is
// written before the readiness test, so a buy answered with false is logged as well.
bool PurchaserBase::StartPurchase(const std::string& productId) {
    if (const Grant grant = Grant::Of(productId); !grant.RemovesAds())
        GameLog::SingleInstance().LogGemBuy(productId, grant.gems);
    if (!IsInitialized()) return false;

    const platform::Product* product = store_->FindProduct(productId);
    if (product && product->availableToPurchase) {
        Log::Info("Purchasing product asychronously: '{}'", productId);
        store_->InitiatePurchase(*product);
    } else {
        Fail(kErrorKey);
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }
    return true;
}

ProcessingResult PurchaserBase::ProcessPurchase(const platform::Purchase& purchase) {
    // A store can deliver one transaction more than once, for example after a Pending answer. One
    // that was granted before is only acknowledged, so its gems are not added twice.
    if (WasGranted(purchase.transactionId)) return ProcessingResult::Complete;

    const Grant grant = Grant::Of(purchase.product.id);
    Log::Info("ProcessPurchase() {}", grant.productId);
    // Completing a grant that is not valid takes it off the store's list; with Pending it would
    // come back with the same result.
    if (!grant.IsValid()) {
        Log::Info("Purchase Failed, product: {} gems:{}", grant.productId, grant.gems);
        Guarded("a purchase's message", [&] { Fail(kErrorKey); });
        return ProcessingResult::Complete;
    }
    if (!SaveGrant(grant, purchase.transactionId)) {
        Fail("txt_Financial_NotSaved");
        // Pending keeps the transaction open, so a later delivery can try the save again and the
        // payment is not lost.
        return ProcessingResult::Pending;
    }

    ReportGrant(grant, purchase, Place());
    Guarded("a purchase's celebration", [&] { ShowGrant(grant); });
    Log::Info("Successfully Purchased: {}", grant.productId);
    return ProcessingResult::Complete;
}

// Ad removal ends its buy here, and is announced only on the full-screen shop. For all else
// `OnBuyEnded` is not called here, and what follows is left to the subclass's `Celebrate`.
void PurchaserBase::ShowGrant(const Grant& grant) {
    HideLoading();
    if (grant.IsPiggyBank()) SendToHud("CancelNotificationForPiggyBankTimeout");
    if (!grant.RemovesAds()) return Celebrate(grant);

    OnBuyEnded();
    if (IsOnFullScreenShop()) ShowMessage(Localized("txt_Financial_RemoveAds_Success"));
}

// The player sees the same message for every reason, a cancelled buy included; the reason itself
// goes only to the log.
void PurchaserBase::OnPurchaseFailed(const platform::Product& product, PurchaseFailure reason) {
    Fail(kErrorKey);
    Log::Info("{} OnPurchaseFailed: '{}', {}", Owner().Name(), product.storeSpecificId, NameOf(reason));
}

// `ShowMessage` also takes down the loading pop-up. `OnBuyEnded` runs even when the message is
// dropped, so the buy still ends.
void PurchaserBase::Fail(std::string_view messageKey) {
    ShowMessage(Localized(messageKey));
    OnBuyEnded();
}

void PurchaserBase::RestorePurchases() {
    Log::Info("On RestoreOurchases()");
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    if (!store_->CanRestore()) {
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                         store_->PlatformName());
    }
    Log::Info("RestorePurchases started ...");
    // The callback only logs, and captures nothing, so it may arrive after this component is gone.
    // Restored products come through `ProcessPurchase` like new ones.
    store_->RestoreTransactions([](bool succeeded) {
        Log::Info(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            succeeded ? "True" : "False");
    });
}

// Needs a ready store, as `store_` is used without a test. A product that the store does not
// return keeps the price cached earlier. The key is the catalogue id, the same that
// `ShowCachedPrice` reads.
void PurchaserBase::SaveCacheAndSetPrices() {
    for (const ShopCatalogue::Entry& entry : ShopCatalogue::Entries()) {
        if (const platform::Product* product = store_->FindProduct(entry.id))
            StoredSettings::SetString(entry.id, product->localizedPriceString);
    }
    SetGUIPricesFromCache();
}

// A label that is not bound is skipped, and one without a cached price keeps the text it has.
void PurchaserBase::ShowCachedPrice(const Handle<Text>& label, std::string_view productId) {
    if (label && StoredSettings::HasKey(productId)) label->text = StoredSettings::GetString(productId);
}

void PurchaserBase::checkForGDPR() {
    Log::Info("Checking for country");
    // -1 stands for undecided. Once 0 or 1 is saved, later calls stop here and the currency is not
    // looked at again.
    if (!IsInitialized() || CurrentProfile().isGDPRArea != -1) return;

    const platform::Product* product = store_->FindProduct(kCountryProduct);
    const std::string currency = product ? product->isoCurrencyCode : "";
    Log::Info("Country : {}", currency);
    // For example, EUR stores 1 and USD stores 0.
    CurrentProfile().isGDPRArea = ShopCatalogue::IsConsentAreaCurrency(currency) ? 1 : 0;
    SaveProfile();
}

// Does nothing while a loading pop-up is open or a message is showing, so the two do not stack.
void PurchaserBase::ShowLoading() {
    if (pnlBuyGemsLoading || (pnlBuyGemsMessage && pnlBuyGemsMessage->IsActive())) return;
    pnlBuyGemsLoading = PushInfo(Localized("txt_Financial_Loading2"), [this] {
        // It is still remembered only when the player closed it.
        if (std::exchange(pnlBuyGemsLoading, nullptr)) OnBuyEnded();
    });
}

void PurchaserBase::HideLoading() {
    // The handle is emptied before the dialog hides. The close action set in `ShowLoading` then
    // finds null and does not take this for the player giving up the wait.
    if (const Handle<Object> loading = std::exchange(pnlBuyGemsLoading, nullptr))
        loading->Get<Dialog>().HideAndCleanUp();
}

// The loading pop-up goes away even when the message itself is then dropped.
void PurchaserBase::ShowMessage(std::string text) {
    HideLoading();
    // The loader does not move on from under a dialog.
    if (pnlBuyGemsMessage || Scene::ActiveName() == Scenes::kLoader) return;
    pnlBuyGemsMessage = PushInfo(std::move(text), [this] {
        // Cleared before `OnMessageClosed`, so that a new message shown from there is not dropped
        // as a second one.
        pnlBuyGemsMessage = nullptr;
        OnMessageClosed();
    });
}

void PurchaserBase::ShowAdsAlreadyRemoved() {
    ShowMessage(Localized("txt_Financial_RemoveAds_Purchased"));
}

Handle<Object> PurchaserBase::PushInfo(std::string text, std::function<void()> onClosed) {
    DialogInfo& dialog = DialogInfo::Push(std::move(text));
    dialog.animationType = Dialog::AnimationType::None;
    // These pop-ups do not always hand the board's input back, so they must not take it.
    dialog.SetOnStartEndAction(nullptr);
    // The dialog can outlive this component. The handle turns null with the component, which keeps
    // `onClosed`, with its captured `this`, from running on a destroyed object.
    dialog.SetOnHideCompleteAction([self = Handle<PurchaserBase>(this), onClosed = std::move(onClosed)] {
        if (self) onClosed();
    });
    return &dialog.Owner();
}

}  // namespace tumbra
