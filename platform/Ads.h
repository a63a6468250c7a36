#pragma once

// The three ad networks. The first fills the game's pools; the other two are fallbacks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tumbra::platform {

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// In points, the device's density-independent pixels. A smart banner is as wide as the screen.
struct BannerSize {
    enum class Kind { Fixed, Smart };

    Kind kind = Kind::Fixed;
    int width = 0;
    int height = 0;

    bool operator==(const BannerSize&) const = default;
};

inline constexpr BannerSize kStandardBanner{.width = 320, .height = 50};
inline constexpr BannerSize kMediumRectangle{.width = 300, .height = 250};
inline constexpr BannerSize kSmartBanner{.kind = BannerSize::Kind::Smart, .height = 50};

enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeavingApplication, FailedToShow, EarnedReward };
/// The text describes a failure or a reward.
using AdListener = std::function<void(AdEvent event, const std::string& text)>;

/// One advert of the first network, good for one load and one showing. Any thread may call it, and it reports
/// on a thread of its own choosing, possibly inside the call.
class NetworkAd {
public:
    virtual ~NetworkAd() = default;

    /// Replaces the listener; an empty one removes it.
    virtual void SetListener(AdListener listener) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class BannerView : public NetworkAd {
public:
    virtual void Hide() = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    /// The top left corner, in pixels from that of the screen.
    virtual void SetPosition(int x, int y) = 0;
    /// Main thread only.
    virtual float WidthInPixels() const = 0;
    virtual float HeightInPixels() const = 0;
};

class FirstAdNetwork {
public:
    virtual ~FirstAdNetwork() = default;

    virtual void SetPauseAppUnderAds(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    /// Passes the player's consent on to the third network's adapter.
    virtual void SetAdapterConsent(bool given) = 0;

    // Any thread may call these.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size) = 0;
    virtual std::shared_ptr<NetworkAd> CreateInterstitial(const std::string& unit) = 0;
    virtual std::shared_ptr<NetworkAd> CreateRewarded(const std::string& unit) = 0;
};

/// Called on the main thread, where it reports in a later frame. A reward comes before the close.
class SecondAdNetwork {
public:
    enum class Unit { RewardedVideo, Interstitial };

    virtual ~SecondAdNetwork() = default;

    virtual void Initialize(const std::string& appKey, Unit unit) = 0;
    /// Replaces the unit's listener; an empty one removes it.
    virtual void SetListener(Unit unit, AdListener listener) = 0;
    /// Videos load by themselves.
    virtual void LoadInterstitial() = 0;
    virtual bool IsReady(Unit unit) const = 0;
    virtual void Show(Unit unit, std::string_view placement) = 0;
};

/// Called on the main thread, where it reports in a later frame. Its placements load by themselves.
class ThirdAdNetwork {
public:
    enum class Result { Failed, Skipped, Finished };

    static constexpr std::string_view kInterstitial = "video";
    static constexpr std::string_view kRewarded = "rewardedVideo";

    virtual ~ThirdAdNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement, std::function<void(Result)> onResult) = 0;
};

}  // namespace tumbra::platform
