#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Ads.h"
#include "shop/ads/mediation/Kov_AdBehaviour.h"

namespace tumbra {

using platform::BannerPosition;
using platform::BannerSize;

/// "320x50", "smart", or nothing for none.
std::string ToText(std::optional<BannerSize> size);

/// One advert of the first network with its load state. Owned by `shared_ptr`; any thread may use it. Its
/// events reach only the callback of the latest `load` or `show`, and nobody once it has been dropped.
class Kov_AdImplement : public std::enable_shared_from_this<Kov_AdImplement> {
public:
    using Millis = std::chrono::milliseconds;

    struct Timeouts {
        Millis loading;  ///< How long a load may take.
        Millis loaded;   ///< How long a loaded advert stays fresh.
    };

    virtual ~Kov_AdImplement() = default;

    const std::string& getId() const { return id_; }
    virtual bool isLoaded() const { return GetState().loaded; }
    bool isLoading() const { return GetState().loading; }
    virtual bool isExpired() const;

    void load(Kov_AdBehaviour::Ptr adBehaviour);
    void show(Kov_AdBehaviour::Ptr adBehaviour);
    /// A second call does nothing, and neither does any later request.
    void destroy();

protected:
    enum class Kind { Banner, Interstitial, RewardVideo };

    struct State {
        Millis loadingMoment{0};
        Millis loadedMoment{0};
        bool loading = false;
        bool loaded = false;
    };

    Kov_AdImplement(Kind kind, std::string id, Timeouts timeouts, std::shared_ptr<platform::NetworkAd> ad);

    /// Since the start of 1970 in UTC.
    static Millis current();
    State GetState() const;
    /// Null once destroyed.
    std::shared_ptr<platform::NetworkAd> Network() const;

private:
    class AdBehaviourImp;

    /// Binds the network's events to a new relay.
    void set(platform::NetworkAd& network, Kov_AdBehaviour::Ptr adBehaviour);

    const Kind kind_;
    const std::string id_;
    const Timeouts timeouts_;
    std::atomic<bool> rewarded_ = false;  ///< Earned, and held back until the close.

    mutable std::mutex lock_;  ///< Guards the two below. Nothing is called while it is held.
    State state_;
    std::shared_ptr<platform::NetworkAd> network_;
};

/// Made hidden, so that it can be placed before it is seen. A banner has no time limits.
class Kov_Banner final : public Kov_AdImplement {
public:
    Kov_Banner(const std::string& id, Timeouts timeouts, std::optional<BannerSize> adSize);

    bool isExpired() const override;

    void hide();
    void setPosition(BannerPosition position);
    void setPosition(int x, int y);
    /// In pixels; main thread only.
    int getWidth() const;
    int getHeight() const;
    BannerSize getSize() const { return size_; }

private:
    std::shared_ptr<platform::BannerView> View() const;

    const BannerSize size_;
};

/// The first network has only one kind of banner.
using Kov_AdImplement_Banner = Kov_Banner;

class Kov_Interstitial final : public Kov_AdImplement {
public:
    Kov_Interstitial(const std::string& id, Timeouts timeouts);

    /// Asks the network.
    bool isLoaded() const override;
};

class Kov_RewardVideo final : public Kov_AdImplement {
public:
    Kov_RewardVideo(const std::string& id, Timeouts timeouts);
};

/// Makes the adverts of one ad unit.
struct Kov_Vendor {
    enum class AdType { Loading_Banner, Banner, Interstitial, RewardedVideo };

    std::shared_ptr<Kov_AdImplement> createAd(std::optional<BannerSize> size) const;

    std::string id;
    AdType type;
};

}  // namespace tumbra
