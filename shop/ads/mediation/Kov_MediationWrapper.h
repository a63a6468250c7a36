#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "shop/ads/mediation/Kov_AdImplement.h"

namespace tumbra {

/// The first network's settings: for each pool its ad unit, whether it exists, and its capacity.
struct Kov_Params {
    std::string Ads_App_ID;
    std::string Loading_Banner_ID;
    std::string Banner_ID;
    std::string Inter_ID;
    std::string Reward_ID;
    bool loading_banner_Enable = false;
    bool banner_Enable = false;
    bool inter_Enable = false;
    bool reward_Enable = false;
    int loading_banner_caches = 1;
    int banner_caches = 1;
    int inter_caches = 1;
    int reward_caches = 1;
};

/// Stands between the game and the first network's four pools. An operation on a pool that does not exist
/// does nothing. The component only sets the pools up, from the configuration.
class Kov_MediationWrapper : public Component {
public:
    using Action = std::function<void()>;
    using Size = std::optional<BannerSize>;

    static constexpr std::string_view kLoadingBanner = "loading_banner";
    static constexpr std::string_view kBanner = "banner";
    static constexpr std::string_view kInter = "inter";
    static constexpr std::string_view kReward = "reward";

    static Handle<Kov_MediationWrapper> Instance();
    /// Starts the network and makes the enabled pools, but no load.
    static void SetUp(const Kov_Params& params);

    // A load replaces the current banner and never shows the new one. `loaded` runs on the network's thread.
    static void LoadBanner(BannerPosition adPosition, bool reset, Size adSize);
    static void LoadBanner(int x, int y, bool reset, Size adSize);
    static void LoadBanner(Action loaded, bool reset, Size adSize);
    /// Loads one first when there is none of that size. Without a size any banner will do.
    static void ShowBanner(BannerPosition adPosition, Size adSize);
    static void ShowBanner(int x, int y, Size adSize);
    /// Also cancels a show that waits for its banner.
    static void HideBanner();
    /// Loads a hidden replacement.
    static void DestroyBanner();
    static bool isBannerReady();

    // The same for the loading banner, which is a medium rectangle whatever is asked for.
    static void LoadLoadingBanner(BannerPosition adPosition, bool reset, Size adSize);
    static void LoadLoadingBanner(int x, int y, bool reset, Size adSize);
    static void LoadLoadingBanner(Action loaded, bool reset, Size adSize);
    static void ShowLoadingBanner(BannerPosition adPosition, Size adSize);
    static void ShowLoadingBanner(int x, int y, Size adSize);
    static void HideLoadingBanner();
    static void DestroyLoadingBanner();
    static bool isBannerLoadingReady();
    /// Logs the current loading banner's size from the main thread.
    static void LogLoadingBannerSize();

    /// Fetches one advert; each that arrives asks for the next until the pool is full.
    static void Load(std::string_view mediation, bool reset);
    static void LoadInterstitial(bool reset) { Load(kInter, reset); }
    static void LoadReward(bool reset) { Load(kReward, reset); }
    /// A false answer has started a load.
    static bool isInterReady();
    static bool isRewardReady();

    // The actions run from the main-thread queue.

    /// With nothing loaded it starts a load, and `close` never runs.
    static void ShowInterstitial(Action close);
    /// Runs `close` and then, if it was earned, `reward`; or only `failed`, when no video can be shown.
    static void ShowReward(Action close, Action reward, Action failed = {});
    static void DestroyInterstitial();

    static void resetError(std::string_view mediation);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tumbra
