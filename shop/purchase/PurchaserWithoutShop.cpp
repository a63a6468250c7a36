/*
 * Sells the ad removal and the piggy bank outside the shop. A click buys at once when the store is
 * ready; otherwise `WaitForStore` starts the store and sets a flag, which `OnInitialized` clears
 * and acts on. Both ways meet in the `_Invoked` methods, which test their conditions again before
 * `BuyProductID` passes the product to the base class. A saved grant returns through `Celebrate`.
 */
#include "shop/purchase/PurchaserWithoutShop.h"

#include <utility>

#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "core/util/DelayExecute.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/GUIManager.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "services/events/QxAdjust.h"
#include "shop/purchase/Grant.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

/// How long the counters wait when no panel celebrates, and how much longer the message does.
constexpr float kPlainCelebrationSeconds = 1;
// Added to the celebration's length, so the message opens after the counters have changed.
constexpr float kMessageLagSeconds = 0.5f;

}  // namespace

TUMBRA_COMPONENT(PurchaserWithoutShop);

void PurchaserWithoutShop::Describe(Describer& type) {
    PurchaserBase::Describe(type);
    type.Field("txtGemCostPiggyBank", &PurchaserWithoutShop::txtGemCostPiggyBank)
        .Field("btnPurchasePiggyBank", &PurchaserWithoutShop::btnPurchasePiggyBank)
        .Field("referencePiggyPanel", &PurchaserWithoutShop::referencePiggyPanel);
    type.Message("Btn_RemoveAdsClicked", &PurchaserWithoutShop::Btn_RemoveAdsClicked)
        .Message("Btn_PiggyBankClicked", &PurchaserWithoutShop::Btn_PiggyBankClicked);
}

void PurchaserWithoutShop::OnStart() {
    // In the loader the store is started only while the country is undecided (-1); in other scenes
    // it starts each time.
    if (Scene::ActiveName() != Scenes::kLoader || CurrentProfile().isGDPRArea == -1) InitStore();
}

void PurchaserWithoutShop::InitStore() {
    Log::Info("PurchaserWithoutShop Initialized");
    if (!IsInitialized()) InitializePurchasing();
    // Shows the prices of an earlier session at once; `OnInitialized` replaces them when the store
    // answers.
    SetGUIPricesFromCache();
}

void PurchaserWithoutShop::OnInitialized() {
    Log::Info("OnInitialized: PASS ==PWS== ");
    SaveCacheAndSetPrices();
    if (btnPurchasePiggyBank) btnPurchasePiggyBank->interactable = PiggyBankPanel::IsPiggyOfferActive();
    // Each flag is cleared as it is read, so a later initialization does not repeat the buy. Both
    // may be set, and then the ad removal goes first.
    if (std::exchange(removeAdBuyingInvoke, false)) RemoveAds_Invoked();
    if (std::exchange(piggyBankBuyingInvoke, false)) PiggyBank_Invoked();
    checkForGDPR();
}

void PurchaserWithoutShop::OnInitializeFailed(platform::InitializationFailure reason) {
    // Only a player whose click is waiting gets a message; otherwise the failure is just logged.
    if (removeAdBuyingInvoke || piggyBankBuyingInvoke) Fail("txt_Financial_ConnectionError");
    LogInitializeFailure(reason);
}

void PurchaserWithoutShop::Btn_RemoveAdsClicked() {
    SoundTrigger::Instance().PlayButtonClick();
    if (CurrentProfile().RemoveAdsPurchased) return ShowAdsAlreadyRemoved();
    IsInitialized() ? RemoveAds_Invoked() : WaitForStore(removeAdBuyingInvoke);
}

void PurchaserWithoutShop::Btn_PiggyBankClicked() {
    SoundTrigger::Instance().PlayButtonClick();
    if (!PiggyBankPanel::IsPiggyOfferActive()) return;
    IsInitialized() ? PiggyBank_Invoked() : WaitForStore(piggyBankBuyingInvoke);
    // Logged for each click during an active offer, whether the buy has started or still waits for
    // the store.
    QxAdjust::inst().LogPiggyBankBuy(CurrentProfile().PiggyBankAmount, Place(), false);
}

// `waitingBuy` refers to one of the two flags, so both buttons share these steps.
void PurchaserWithoutShop::WaitForStore(bool& waitingBuy) {
    InitStore();
    ShowLoading();
    waitingBuy = true;
}

void PurchaserWithoutShop::RemoveAds_Invoked() {
    if (CurrentProfile().RemoveAdsPurchased && IsOnFullScreenShop()) return ShowAdsAlreadyRemoved();
    BuyProductID(ShopCatalogue::kRemoveAd);
}

// The offer is tested again because it can run out between the click and the store's answer.
void PurchaserWithoutShop::PiggyBank_Invoked() {
    if (PiggyBankPanel::IsPiggyOfferActive()) BuyProductID(ShopCatalogue::kPiggyBank);
}

void PurchaserWithoutShop::BuyProductID(std::string_view productId) {
    // The loading pop-up must open first: `StartPurchase` may fail at once, and its `Fail` then
    // closes it.
    ShowLoading();
    if (!StartPurchase(std::string(productId))) Log::Info("BuyProductID FAIL. Not initialized.");
}

void PurchaserWithoutShop::SetGUIPricesFromCache() {
    ShowCachedPrice(txtGemCostPiggyBank, ShopCatalogue::kPiggyBank);
}

void PurchaserWithoutShop::Celebrate(const Grant& grant) {
    // Anything else is a late delivery of what was bought in the shop, and comes without a word.
    if (!grant.IsPiggyBank()) return GUIManager::SingleInstance().WriteBoostersGemsToGUI();

    const Handle<PiggyBankPanel> panel =
        referencePiggyPanel ? referencePiggyPanel->Find<PiggyBankPanel>() : nullptr;
    // With a panel animation of 2 seconds, the counters change at 2 and the message opens at 2.5.
    // Without a panel these are 1 and 1.5.
    const float seconds = panel ? panel->AnimatePiggyBank(grant.gems) : kPlainCelebrationSeconds;
    DelayExecute::ShowAfter(
        [] {
            GUIManager::SingleInstance().WriteBoostersGemsToGUI();
            PiggyBankPanel::OnChange().Emit();
        },
        seconds);
    CallAfter(seconds + kMessageLagSeconds, [this, gems = grant.gems] {
        ShowMessage(Localized("txt_Financial_GemPurchase_Success", gems));
    });
}

}  // namespace tumbra
