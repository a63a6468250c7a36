#pragma once

#include <optional>
#include <string_view>

#include "boosters/revival/RevivalObject.h"
#include "shop/ads/RewardedVideo.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Image;
class Text;

/// The card that offers to go on with a lost game. However it goes away, the game is revived or ends.
class RevivalManager : public Dialog {
public:
    static void Describe(Describer& type);

    static RevivalObject GetRevivalOfferObject();
    /// Chooses the offer and fills the card; once, right after it is made.
    void SetupRevivalPopup();

    void BtnFreeUse_Clicked();
    void BtnWatchAdToRevive_Clicked();
    /// Opens the shop over the card when the player is short of gems.
    void BtnBuyRevivalWithGems_Clicked();
    /// The close button. Unlike the back key, it counts and reports the refusal.
    void CancelRevivalPopup();

    /// The common end of every revival, once it is paid for.
    void DoReviveOperation();
    void HideRevivalPopup();
    void ShowMessage(std::string_view messageId);
    void HideMessage();

    Handle<Object> pnlRevivalItemsExplanation_OnlyRevive, pnlRevivalItemsExplanation_ReviveBundle;
    Handle<Button> BtnRevivalItemUse;
    /// The pay button's three faces.
    Handle<Object> txtUseFree, PnlRevivalButtonWatchAd, PnlRevivalButtonBuyRevival;
    Handle<Text> TxtRevivalButtonPrice;
    Handle<Text> txtMessageForRewarded;  ///< Optional.
    Handle<Object> btnCloseButton;
    Handle<Text> txtScore;
    Handle<Image> go_imgBoosterIcon;

    /// Nothing once the offer has been answered.
    std::optional<RevivalObject> CurrentRevivalObject;

private:
    void ShowOffer(const RevivalObject& offer);
    void Pay();
    void OnGone();

    RewardedVideo video_;
};

}  // namespace tumbra
