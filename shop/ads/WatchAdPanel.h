#pragma once

#include <string>

#include "core/util/Every.h"
#include "engine/base/Math.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"
#include "shop/ads/RewardedVideo.h"

namespace tumbra {

class Layer;
class Text;

/// The little television that pays gems for a video. Those on the home screen and in the game share one
/// cool-down, which is kept in the profile.
class WatchAdPanel : public Component {
public:
    static void Describe(Describer& type);

    void btn_ShowRewarded_Clicked();
    void showRewarded();
    void CongratulateAndGiveGems(int howManyGems);

    /// A loading message pulses until it is hidden; any other leaves by itself.
    void setMessage(const std::string& message, bool loading);
    void hideMessage();

    bool IsCountDownActive() const;
    void updatePanel();
    void PrintWatchAdTime();

    /// Teases with a few amounts in the message box.
    void OfferRewardedAd();
    static bool CheckRewardedSuggestConditions();

    Handle<Object> pnlImgTvHolder;
    Handle<Object> messageBoxPanel;
    Handle<Text> messageBoxText;
    Handle<Object> pnlAdAvailable;
    Handle<Object> pnlAdNotAvailable;
    Handle<Text> txtRemainingTime;
    Template imgDiamondObj;
    Handle<Object> imgHighlightObj;
    Handle<Layer> canvasTopMenu;  ///< In the game only.
    Handle<Object> imgNotificationIconForAds;
    std::string MyLocation = "Home";  ///< Or "InGameTopMenu".
    int timeSpanBetweenRewardedInSeconds = 600;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsInGame() const { return MyLocation == "InGameTopMenu"; }
    TrackerNames::ButtonName ReportedButton() const;
    TimeSpan TimeLeft() const;
    void SetHighlight(bool on);
    void FlyDiamonds(int count);

    RewardedVideo video_;
    Every every1Sec_{1};
    TaskHandle highlight_;
    TaskHandle loadingPulse_;
    bool rewardedOfferTextOwnership_ = false;
    Vec3 messageBoxPanelLocation_{0};
};

/// A bare message box for a video button.
class VideoAd : public Component {
public:
    static void Describe(Describer& type);

    void btn_ShowVideoAds_Clicked();
    void ShowMessage(const std::string& text);
    void HideMessage();

    Handle<Object> pnlVideoAdMessage;
    Handle<Text> txtVideoMessage;
};

}  // namespace tumbra
