/*
 * Follows one network advert from its load to its close. A load or a show binds a listener to the
 * network's object; each event then passes through a short-lived relay, which updates the recorded
 * state under the lock and afterwards tells the caller's callback. That state answers whether the
 * advert is loaded, still loading or expired, which decides if it is kept. The banner,
 * interstitial and video classes differ mainly in how they answer those questions, and the vendor
 * at the end picks the class for an ad unit.
 */
#include "shop/ads/mediation/Kov_AdImplement.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "platform/Clock.h"

namespace tumbra {
namespace {

using platform::AdEvent;
using platform::FirstAdNetwork;

// Given to every format, though banners override the expiry check and ignore them. The comparison
// is strict: an advert loaded 59 minutes ago is fresh, and one loaded exactly an hour ago has
// expired.
constexpr Kov_AdImplement::Timeouts kTimeouts{.loading = std::chrono::minutes(10),
                                              .loaded = std::chrono::hours(1)};

}  // namespace

std::string ToText(std::optional<BannerSize> size) {
    if (!size) return "";
    return size->kind == BannerSize::Kind::Smart ? "smart" : fmt::format("{}x{}", size->width, size->height);
}

/// Keeps the advert's state current, and holds a reward back until the advert has closed.
class Kov_AdImplement::AdBehaviourImp final : public AdRelay {
public:
    // Made anew for each event, so anything that must outlast one event belongs in the advert. The
    // reference holds because the listener keeps a shared pointer to the advert during the call.
    AdBehaviourImp(Kov_AdImplement& ad, Ptr adBehaviour) : AdRelay(std::move(adBehaviour)), ad_(ad) {}

    void Hear(AdEvent event, const std::string& text) {
        switch (event) {
            case AdEvent::Loaded:
                return onAdLoaded();
            case AdEvent::FailedToLoad:
                // A video reports a failed load as AdError, the form that a failure to show has
                // for every format; only the other two formats give LoadFailure.
                return onAdError(IsVideo() ? ErrorForm::AdError : ErrorForm::LoadFailure, text);
            case AdEvent::FailedToShow:
                return onAdError(ErrorForm::AdError, text);
            case AdEvent::Opening:
                return onAdOpened();
            case AdEvent::Closed:
                return onAdClosed();
            case AdEvent::LeavingApplication:
                return onAdLeftApplication();
            case AdEvent::EarnedReward:
                return onRewarded();
        }
    }

private:
    bool IsVideo() const { return ad_.kind_ == Kind::RewardVideo; }

    void onAdLoaded() override {
        Log::Info("AdBehaviourImp onAdLoaded");
        const Millis now = current();
        // Clears a reward left from an earlier showing, so that it is not paid out when the new
        // video closes.
        ad_.rewarded_ = false;
        {
            const std::scoped_lock lock(ad_.lock_);
            ad_.state_.loadedMoment = now;
            ad_.state_.loaded = true;
            ad_.state_.loading = false;
        }
        // Passed on only after the lock is released: the callback may ask this advert for its
        // state, and the mutex is not re-entrant.
        AdRelay::onAdLoaded();
    }

    void onAdError(ErrorForm form, const std::string& message) override {
        Log::Info("AdBehaviourImp onAdError {}", message);
        {
            const std::scoped_lock lock(ad_.lock_);
            // After a failed load neither flag is set, which makes isExpired true at once, without
            // waiting for the loading limit.
            ad_.state_.loading = false;
        }
        AdRelay::onAdError(form, message);
    }

    // Only notes the reward and does not pass it on; onAdClosed does that.
    void onRewarded() override {
        Log::Info("AdBehaviourImp onRewarded");
        ad_.rewarded_ = true;
    }

    void onAdClosed() override {
        Log::Info("AdBehaviourImp onAdClosed");
        AdRelay::onAdClosed();
        // The exchange reads and clears the flag in one step, so a second close event pays
        // nothing.
        if (!IsVideo() || !ad_.rewarded_.exchange(false)) return;
        Log::Info("AdBehaviourImp onRewarded when onAdClosed");
        AdRelay::onRewarded();
    }

    Kov_AdImplement& ad_;
};

Kov_AdImplement::Kov_AdImplement(Kind kind, std::string id, Timeouts timeouts,
                                 std::shared_ptr<platform::NetworkAd> ad)
    : kind_(kind), id_(std::move(id)), timeouts_(timeouts), network_(std::move(ad)) {}

// A load in progress is judged first. After 9 minutes of loading the advert is kept; from 10
// minutes on, that test no longer applies, and with nothing loaded it counts as expired. So does
// an advert that was never asked to load.
bool Kov_AdImplement::isExpired() const {
    const State state = GetState();
    const Millis now = current();
    if (state.loading && now - state.loadingMoment < timeouts_.loading) return false;
    return !(state.loaded && now - state.loadedMoment < timeouts_.loaded);
}

void Kov_AdImplement::load(Kov_AdBehaviour::Ptr adBehaviour) {
    const auto network = Network();
    if (!network) return;
    const Millis now = current();
    {
        const std::scoped_lock lock(lock_);
        // Must come before the request, because the network may answer inside Load, and a later
        // write would wipe out that answer. Replacing the whole state also clears an earlier
        // loaded flag.
        state_ = {.loadingMoment = now, .loading = true};
    }
    set(*network, std::move(adBehaviour));
    network->Load();
}

void Kov_AdImplement::show(Kov_AdBehaviour::Ptr adBehaviour) {
    // The local pointer keeps the network's object alive through the call, even if another thread
    // destroys the advert meanwhile.
    const auto network = Network();
    if (!network) return;
    set(*network, std::move(adBehaviour));
    network->Show();
    const std::scoped_lock lock(lock_);
    // A banner can be hidden and shown again, so it stays loaded; the other formats are spent by
    // one showing.
    if (kind_ != Kind::Banner) state_.loaded = false;
}

void Kov_AdImplement::destroy() {
    std::unique_lock lock(lock_);
    // Taking the pointer out under the lock lets just one caller go on; any other finds null and
    // returns.
    const auto network = std::exchange(network_, nullptr);
    lock.unlock();
    if (!network) return;
    network->SetListener(nullptr);
    // A video is let go by dropping the reference alone.
    if (kind_ != Kind::RewardVideo) network->Destroy();
}

Kov_AdImplement::Millis Kov_AdImplement::current() {
    return std::chrono::floor<Millis>(Service<platform::Clock>().UtcNow() - ToDateTime({.year = 1970}));
}

// Returns a copy, so that a caller sees flags and moments that belong together.
Kov_AdImplement::State Kov_AdImplement::GetState() const {
    const std::scoped_lock lock(lock_);
    return state_;
}

std::shared_ptr<platform::NetworkAd> Kov_AdImplement::Network() const {
    const std::scoped_lock lock(lock_);
    return network_;
}

void Kov_AdImplement::set(platform::NetworkAd& network, Kov_AdBehaviour::Ptr adBehaviour) {
    // The advert owns the network's object, which holds this listener, so a strong capture would
    // keep both alive for ever. It also means that an advert not owned by a shared pointer would
    // hear no events.
    network.SetListener([weak = weak_from_this(), adBehaviour](AdEvent event, const std::string& text) {
        const auto ad = weak.lock();
        if (ad) Guarded("an advert's event", [&] { AdBehaviourImp(*ad, adBehaviour).Hear(event, text); });
    });
}

Kov_Banner::Kov_Banner(const std::string& id, Timeouts timeouts, std::optional<BannerSize> adSize)
    : Kov_AdImplement(Kind::Banner, id, timeouts,
                      Service<FirstAdNetwork>().CreateBanner(id, adSize.value_or(platform::kStandardBanner))),
      size_(adSize.value_or(platform::kStandardBanner)) {
    Log::Info("New banner {}", ToText(adSize));
    hide();
}

// A loading or loaded banner never expires, however old, and so keeps its place in the pool. Only
// one that failed, or was never asked to load, is swept out.
bool Kov_Banner::isExpired() const {
    const State state = GetState();
    return !state.loading && !state.loaded;
}

void Kov_Banner::hide() {
    if (const auto view = View()) view->Hide();
}

void Kov_Banner::setPosition(BannerPosition position) {
    if (const auto view = View()) view->SetPosition(position);
}

void Kov_Banner::setPosition(int x, int y) {
    if (const auto view = View()) view->SetPosition(x, y);
}

// Rounded to the nearest pixel, so 149.6 gives 150. Zero once the banner is destroyed.
int Kov_Banner::getWidth() const {
    const auto view = View();
    return view ? static_cast<int>(std::lround(view->WidthInPixels())) : 0;
}

int Kov_Banner::getHeight() const {
    const auto view = View();
    return view ? static_cast<int>(std::lround(view->HeightInPixels())) : 0;
}

std::shared_ptr<platform::BannerView> Kov_Banner::View() const {
    // The cast relies on the constructor having passed on what CreateBanner made. Null stays null.
    return std::static_pointer_cast<platform::BannerView>(Network());
}

Kov_Interstitial::Kov_Interstitial(const std::string& id, Timeouts timeouts)
    : Kov_AdImplement(Kind::Interstitial, id, timeouts, Service<FirstAdNetwork>().CreateInterstitial(id)) {}

// Expiry still goes by the recorded state, so the two answers can differ for a while.
bool Kov_Interstitial::isLoaded() const {
    const auto network = Network();
    return network && network->IsLoaded();
}

Kov_RewardVideo::Kov_RewardVideo(const std::string& id, Timeouts timeouts)
    : Kov_AdImplement(Kind::RewardVideo, id, timeouts, Service<FirstAdNetwork>().CreateRewarded(id)) {}

// Both banner types give the same class, and the size matters to them alone.
std::shared_ptr<Kov_AdImplement> Kov_Vendor::createAd(std::optional<BannerSize> size) const {
    const auto log = [](std::string_view kind) { Log::Info("Quenor add show log createAd {}", kind); };
    log("");
    switch (type) {
        case AdType::Loading_Banner:
        case AdType::Banner:
            log(type == AdType::Banner ? "Banner" : "Loading_Banner");
            return std::make_shared<Kov_Banner>(id, kTimeouts, size);
        case AdType::Interstitial:
            log("Interstitial");
            return std::make_shared<Kov_Interstitial>(id, kTimeouts);
        case AdType::RewardedVideo:
            log("RewardedVideo");
            return std::make_shared<Kov_RewardVideo>(id, kTimeouts);
    }
    return nullptr;
}

}  // namespace tumbra
