#pragma once

#include <optional>
#include <string>

#include "shop/purchase/PurchaserBase.h"

namespace tumbra {

class Button;

/// The purchase component of the shop and offer pop-ups. A pop-up binds the buttons and labels that it has.
class Purchaser : public PurchaserBase {
public:
    static void Describe(Describer& type);

    void BtnGemBuyPack1_Clicked() { Buy("Gems100"); }
    void BtnGemBuyPack2_Clicked() { Buy("Gems300"); }
    void BtnGemBuyPack3_Clicked() { Buy("Gems600"); }
    void BtnGemBuyPack4_Clicked() { Buy("Gems1400"); }
    void BtnGemBuyPack5_Clicked() { Buy("Gems3000"); }
    void BtnGemBuyPack6_Clicked() { Buy("Gems7000"); }
    void BtnGemBuyPack_S_Clicked() { Buy("Pack_S"); }
    void BtnGemBuyPack_M_Clicked() { Buy("Pack_M"); }
    void BtnBuyBundle1_Clicked() { Buy("GemBundle1"); }
    void BtnBuyBundle2_Clicked() { Buy("GemBundle2"); }
    void BtnBuyBundle3_Clicked() { Buy("GemBundle3"); }
    void BtnBuyBundle4_Clicked() { Buy("GemBundle4"); }
    void BtnGemBuyPiggyBank_Clicked();
    void BtnRemoveAds_Clicked();
    void btn_HideLoadingClicked() { EnableBuyModal(); }
    void ShopViewTriggered() { EnableBuyModal(); }

    /// The latest buy that comes before the store is ready waits for it.
    void BuyProductID(const std::string& productId);
    /// Hides the loading pop-up and lets the player buy again.
    void EnableBuyModal();
    void DisableBuyModal() { SetButtonsInteractable(false); }

    Handle<Text> fullScreenShopCurrentGems;
    Handle<Object> pnlPiggyBank;
    Handle<Button> btnBuyBundle1, btnBuyBundle2, btnBuyBundle3, btnBuyBundle4;
    Handle<Button> btnBuyGemPack1, btnBuyGemPack2, btnBuyGemPack3, btnBuyGemPack4, btnBuyGemPack5,
        btnBuyGemPack6;
    Handle<Button> btnRemoveAds;
    Handle<Text> txtBuyBundle1, txtBuyBundle2, txtBuyBundle3, txtBuyBundle4;
    Handle<Text> txtGemCostPack1, txtGemCostPack2, txtGemCostPack3, txtGemCostPack4, txtGemCostPack5,
        txtGemCostPack6;
    Handle<Text> txtGemCostPack_S, txtGemCostPack_M, txtCostRemoveAds, txtGemCostPiggyBank;

private:
    void OnStart() override;
    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailure reason) override;

    void SetGUIPricesFromCache() override;
    void Celebrate(const Grant& grant) override;
    TrackerNames::PiggyBankUI Place() const override { return TrackerNames::PiggyBankUI::STORE; }
    void OnBuyEnded() override { EnableBuyModal(); }
    void OnMessageClosed() override;

    void Buy(const std::string& productId);
    void SetButtonsInteractable(bool interactable);
    void ShowGemCount();

    /// The product whose buy waits for the store.
    std::optional<std::string> InitAction;
    bool initActionTried = false;
    /// Granted, but not yet counted by the label.
    int gemsInFlight_ = 0;
};

}  // namespace tumbra
