#pragma once

#include "shop/purchase/PurchaserBase.h"

namespace tumbra {

class Button;

/// The purchase component behind the remove-ads and piggy-bank buttons outside the shop. In the loader it
/// only serves the country check of a first run.
class PurchaserWithoutShop : public PurchaserBase {
public:
    static void Describe(Describer& type);

    /// Before the store is ready, each of these starts it again and waits for it.
    void Btn_RemoveAdsClicked();
    void Btn_PiggyBankClicked();

    Handle<Text> txtGemCostPiggyBank;
    Handle<Button> btnPurchasePiggyBank;
    /// Plays the celebration of a piggy-bank purchase.
    Handle<Object> referencePiggyPanel;

private:
    void OnStart() override;
    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailure reason) override;

    void SetGUIPricesFromCache() override;
    void Celebrate(const Grant& grant) override;
    TrackerNames::PiggyBankUI Place() const override { return TrackerNames::PiggyBankUI::PANEL; }

    void InitStore();
    void WaitForStore(bool& waitingBuy);
    void RemoveAds_Invoked();
    void PiggyBank_Invoked();
    void BuyProductID(std::string_view productId);

    bool removeAdBuyingInvoke = false;
    bool piggyBankBuyingInvoke = false;
};

}  // namespace tumbra
