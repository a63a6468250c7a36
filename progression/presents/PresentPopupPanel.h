#pragma once

#include <optional>

#include "shop/ads/RewardedVideo.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Text;

/// The pop-up that offers a cleared present for a video, at most once a day. Closed any other way, it sends
/// the present on to the side panel.
class PresentPopupPanel : public Dialog {
public:
    static void Describe(Describer& type);

    /// Shows the pending present and holds the board still until the pop-up closes.
    void InitiatePresentPopup();
    void Btn_ShowRewarded();
    void BtnClosePopup_Clicked();
    void AddToPlayerBalance();
    void SendToPresentPanelOriginateFromBackButton();

    Handle<Object> pnlGemPresent, pnlBoosterCharger, pnlBoosterCollector, pnlBoosterSmasher;
    Handle<Text> txtGemPresentAmount;
    std::optional<bool> rewardedVideoComplete;
    std::optional<bool> videoRewardGiven;

private:
    RewardedVideo video_;
};

}  // namespace tumbra
