// The wrapper's pools, and the full-screen adverts that it shows from them.

#include <map>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Registry.h"
#include "shop/ads/mediation/Kov_Mediation.h"
#include "shop/ads/mediation/Kov_MediationWrapper.h"

namespace tumbra {
namespace {

using Wrapper = Kov_MediationWrapper;

struct WrapperState {
    std::mutex sync;
    std::map<std::string, int, std::less<>> errors;

    // Main thread only. An advert reports for as long as it is held here.
    std::shared_ptr<Kov_AdImplement> currentInter;
    // Replaced only when `ShowReward` gets an advert, whereas `currentInter` is also cleared by a
    // try that finds none and by `DestroyInterstitial`.
    std::shared_ptr<Kov_AdImplement> currentReward;
};

// An empty action is allowed and dropped here, so callers may leave out those they do not need.
void Post(const Wrapper::Action& action) {
    if (action) MainThread::Post(action);
}

// Only logs. A subclass that overrides an event calls `Note` itself to keep the log line.
class LoggingCallback : public Kov_AdBehaviour {
public:
    explicit LoggingCallback(std::string_view name) : name_(name) {}

    void onAdLeftApplication() override { Note("onAdLeftApplication"); }
    void onAdOpened() override { Note("onAdOpened"); }
    void onAdLoaded() override { Note("onAdLoaded"); }
    void onRewarded() override { Note("onRewarded"); }

protected:
    void Note(std::string_view event) const { Log::Info("{} {}", name_, event); }

    // A copy, since the callback may outlive the text behind the caller's view.
    const std::string name_;
};

/// Hears a fetch into the pool of its name.
class LoadCallback final : public LoggingCallback {
public:
    using LoggingCallback::LoggingCallback;

    void onAdLoaded() override {
        Wrapper::resetError(name_);
        // The error has just been reset, so `reset` is false. The new fetch gets a callback of
        // this kind too, and each arrival thus asks for the next one.
        Wrapper::Load(name_, false);
        Note("onAdLoaded");
    }
    void onAdClosed() override {
        // Refills without touching the pool's error, unlike `ShowCallback`, which resets it.
        Wrapper::Load(name_, false);
        Note("onAdClosed");
    }
};

/// Hears an advert that is being shown, and refills its pool however that ends.
class ShowCallback final : public LoggingCallback {
public:
    // Any of them may stay empty. An interstitial sets only `close`, so its `onAdError` posts
    // nothing and just refills the pool.
    struct Actions {
        Wrapper::Action close;
        Wrapper::Action reward;
        Wrapper::Action failed;
    };

    ShowCallback(std::string_view name, std::string_view pool, Actions actions)
        : LoggingCallback(name), pool_(pool), actions_(std::move(actions)) {}

    void onAdClosed() override {
        Post(actions_.close);
        Wrapper::Load(pool_, true);
        Note("onAdClosed");
    }
    // Leaves the refill to `onAdClosed`, so that an advert that is rewarded and then closed does
    // not ask for two.
    void onRewarded() override {
        Post(actions_.reward);
        Note("onRewarded");
    }
    void onAdError(ErrorForm /*form*/, const std::string& message) override {
        Post(actions_.failed);
        Wrapper::Load(pool_, true);
        Note("onAdError " + message);
    }

private:
    // Only a view, so the text must outlive the callback; the callers here pass `kInter` and
    // `kReward`.
    const std::string_view pool_;
    const Actions actions_;
};

// Without a pool the answer is false and nothing is fetched. A pool with nothing ready also gives
// false, but starts a fetch, so that a later call may succeed.
bool IsReadyOrLoad(std::string_view pool) {
    if (!Kov_Mediation::containsMediation(pool)) return false;
    if (Kov_Mediation::getMediation(pool).isReady()) return true;
    Wrapper::Load(pool, true);
    return false;
}

// Null means that the kind has no pool or that the pool gave nothing; the callers treat both
// alike.
std::shared_ptr<Kov_AdImplement> Take(std::string_view pool) {
    return Kov_Mediation::containsMediation(pool) ? Kov_Mediation::getMediation(pool).dispatch() : nullptr;
}

}  // namespace

// Starts the network, then sets up a pool with its vendor for each kind that `params` enables. It
// has to come before the other calls: they look for the pool first, and for a kind without one a
// load or a reset does nothing.
void Wrapper::SetUp(const Kov_Params& params) {
    platform::FirstAdNetwork& network = Service<platform::FirstAdNetwork>();
    network.SetPauseAppUnderAds(true);
    network.Initialize(params.Ads_App_ID);

    using enum Kov_Vendor::AdType;
    const auto add = [](bool enabled, std::string_view key, int capacity, Kov_Vendor vendor) {
        if (enabled) Kov_Mediation::getMediation(key, capacity).setVendor(std::move(vendor));
    };
    add(params.loading_banner_Enable, kLoadingBanner, params.loading_banner_caches,
        {params.Loading_Banner_ID, Loading_Banner});
    add(params.banner_Enable, kBanner, params.banner_caches, {params.Banner_ID, Banner});
    add(params.inter_Enable, kInter, params.inter_caches, {params.Inter_ID, Interstitial});
    add(params.reward_Enable, kReward, params.reward_caches, {params.Reward_ID, RewardedVideo});

    network.SetAdapterConsent(true);
}

// Works for any pool by name, but its callback does not put a banner into its slot. A banner that
// is to be shown has to come through `LoadBanner` or `LoadLoadingBanner`.
void Wrapper::Load(std::string_view mediation, bool reset) {
    if (reset) resetError(mediation);
    if (!Kov_Mediation::containsMediation(mediation)) return;
    Kov_Mediation::getMediation(mediation).fetch(std::make_shared<LoadCallback>(mediation));
}

bool Wrapper::isInterReady() {
    return IsReadyOrLoad(kInter);
}

bool Wrapper::isRewardReady() {
    return IsReadyOrLoad(kReward);
}

void Wrapper::ShowInterstitial(Action close) {
    // Stored even when null, so the previous advert is let go either way. Without a new one a load
    // is started and `close` is not run.
    const auto ad = Single<WrapperState>().currentInter = Take(kInter);
    if (!ad) return LoadInterstitial(true);
    ad->show(
        std::make_shared<ShowCallback>("Inter", kInter, ShowCallback::Actions{.close = std::move(close)}));
}

void Wrapper::ShowReward(Action close, Action reward, Action failed) {
    const auto ad = Take(kReward);
    // Unlike the interstitial, this starts no load. The game hears of it through `failed`, and
    // `isRewardReady` can start one.
    if (!ad) return Post(failed);
    Single<WrapperState>().currentReward = ad;
    ad->show(std::make_shared<ShowCallback>(
        "Reward", kReward, ShowCallback::Actions{std::move(close), std::move(reward), std::move(failed)}));
}

void Wrapper::DestroyInterstitial() {
    // The exchange clears the field before `destroy`, so a second call finds null and does
    // nothing.
    if (const auto ad = std::exchange(Single<WrapperState>().currentInter, nullptr)) ad->destroy();
}

void Wrapper::resetError(std::string_view mediation) {
    // Skips unknown names, so that `errors` gains no entries for pools that do not exist.
    if (!Kov_Mediation::containsMediation(mediation)) return;
    WrapperState& state = Single<WrapperState>();
    const std::scoped_lock lock(state.sync);
    state.errors[std::string(mediation)] = 0;
}

}  // namespace tumbra
