#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tumbra {

/// The game's one entry to advertising: it starts the three networks and keeps the two time gates. Screens go
/// through `OfferInterstitial` and `RewardedVideo`. Main thread only.
class Kov_AdsManage : public Component {
public:
    using Action = std::function<void()>;

    static Handle<Kov_AdsManage> Instance();
    /// In a development build the pools show nothing, and rewards come at once.
    static bool IsTest();

    /// The rule at every break in the game: unless the player is free of adverts, asks for a pooled
    /// interstitial, or else for a fallback network's. Nobody waits for it; the game stands still under it.
    static void OfferInterstitial();

    static bool isHaveAds();
    /// False is for good.
    static void SetHaveAds(bool haveAds);

    /// Whether the pool has one, whatever the gate says.
    static bool isHadInterstitial();
    /// These two shut the interstitial gate for a whole period, even when they find nothing to show.
    static void ShowInterstitial();
    static void ShowInterstitialFallback();

    /// An empty pool shuts the rewarded gate, so that it is not asked again for a whole period.
    static bool isHadRewarded();
    /// Runs `close` and then perhaps `reward`, or only `failed`.
    static void ShowRewardedVideo(const Action& reward, const Action& close, const Action& failed = {});

    /// 0 is the bottom, anything else the top.
    static void ShowBanner(int position);
    static void ShowBannerWithMaxWidth(int position, float maxWidth);
    static void HideBanner();
    static int RatioResolution();

    /// Opens the game's page in the store.
    static void RateMe();
    static bool isRatedMe();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    static void GetSetupConfig();
    static void RemoteSettings_Completed();
};

}  // namespace tumbra
