/*
 * Implements three advert networks over SandboxAdSource, which differ in how an advert becomes
 * ready and who hears of it. The first hands out Ad objects that load, show and report one by one,
 * on the main thread or on an EventThread. The second keeps a set of loaded units and fetches the
 * next video itself. The third is ready for good once its initial load is over. Queued work refers
 * back to the network, which must therefore outlive it.
 */
#include "platform/sandbox/SandboxAds.h"

#include <mutex>
#include <utility>

#include "platform/EventThread.h"
#include "platform/sandbox/Presenter.h"

namespace tumbra::platform {

/// An advert of any format. Whatever it has asked to do later keeps it alive.
class SandboxFirstAds::Ad final : public BannerView, public std::enable_shared_from_this<Ad> {
public:
    // Ids start at 1 and are unique within the network; the presenter tells banners apart by them.
    // An Ad has to be made with `make_shared`, because its methods call `shared_from_this`.
    Ad(SandboxFirstAds& network, AdFormat format, std::string unit, BannerSize size = {})
        : network_(network), format_(format), unit_(std::move(unit)), size_(size), id_(++network.adCount_) {}

    void SetListener(AdListener listener) override {
        const std::scoped_lock lock(lock_);
        listener_ = std::move(listener);
    }

    void Load() override {
        Source().Record("Load", {{"unit", unit_}});
        Source().AfterLoading([self = shared_from_this()] {
            // Asked once the delay is over, so a switch changed during the load still decides how
            // it ends.
            const std::string error = self->Source().LoadError();
            self->loaded_ = error.empty();
            self->Report(error.empty() ? AdEvent::Loaded : AdEvent::FailedToLoad, error);
        });
    }

    // Turns false when the fill is switched off after a successful load.
    bool IsLoaded() const override { return loaded_ && Source().HasFill(); }

    void Show() override {
        // The flag is read when the change runs, so a banner whose load has not ended by then
        // stays hidden.
        if (format_ == AdFormat::Banner) return ChangeView([](Ad& ad) { ad.visible_ = ad.loaded_; });
        // One load pays for one show: the exchange takes the flag at once, and a second Show
        // without a new Load reports FailedToShow. The bound pointer keeps the advert alive until
        // its last event.
        Source().Play(format_, loaded_.exchange(false), std::bind_front(&Ad::Report, shared_from_this()));
    }

    void Destroy() override {
        loaded_ = false;
        if (format_ == AdFormat::Banner) Hide();
    }

    void Hide() override {
        ChangeView([](Ad& ad) { ad.visible_ = false; });
    }
    void SetPosition(BannerPosition position) override {
        ChangeView([position](Ad& ad) { ad.view_.place = position; });
    }
    void SetPosition(int x, int y) override {
        ChangeView([x, y](Ad& ad) { ad.view_.place = Presenter::Pixel{x, y}; });
    }
    float WidthInPixels() const override {
        return static_cast<float>(Source().GetPresenter().PixelSizeOf(size_).x);
    }
    float HeightInPixels() const override {
        return static_cast<float>(Source().GetPresenter().PixelSizeOf(size_).y);
    }

private:
    const SandboxAdSource& Source() const { return network_.source_; }

    void ChangeView(std::function<void(Ad&)> change) {
        // Changes run on the main thread in the order of the calls, which lets `view_` and
        // `visible_` do without a lock. A hidden banner that is moved stays hidden and appears at
        // its new place when shown.
        Source().WithPresenter([self = shared_from_this(), change = std::move(change)](Presenter& presenter) {
            change(*self);
            self->visible_ ? presenter.ShowBanner(self->id_, self->view_) : presenter.HideBanner(self->id_);
        });
    }

    void Report(AdEvent event, const std::string& text) {
        const auto report = [self = shared_from_this(), event, text] {
            // The listener is looked up on delivery, so one that was replaced while the event
            // waited is not called.
            if (const AdListener listener = self->Listener()) listener(event, text);
        };
        network_.thread_ ? network_.thread_->Post(report) : report();
    }

    // Returns a copy so that the listener runs outside the lock; otherwise a listener that calls
    // SetListener would block itself.
    AdListener Listener() const {
        const std::scoped_lock lock(lock_);
        return listener_;
    }

    SandboxFirstAds& network_;
    const AdFormat format_;
    const std::string unit_;
    // Must stay declared ahead of `view_`, which is initialised from it.
    const BannerSize size_;
    const int id_;

    mutable std::mutex lock_;
    AdListener listener_;
    std::atomic<bool> loaded_ = false;

    // Main thread only.
    Presenter::Banner view_{size_};
    bool visible_ = false;
};

SandboxFirstAds::SandboxFirstAds(Sandbox& sandbox, Presenter& presenter) : source_(sandbox, presenter, 1) {}

// Defined here because `unique_ptr` needs the full EventThread to destroy it, and the header only
// declares that class.
SandboxFirstAds::~SandboxFirstAds() = default;

void SandboxFirstAds::UseOwnThread(bool on) {
    thread_ = on ? std::make_unique<EventThread>() : nullptr;
}

void SandboxFirstAds::SetPauseAppUnderAds(bool pause) {
    source_.Record("SetPauseAppUnderAds", {{"pause", pause}});
}

void SandboxFirstAds::Initialize(const std::string& appId) {
    source_.Record("Initialize", {{"app", appId}});
}

void SandboxFirstAds::SetAdapterConsent(bool given) {
    source_.Record("SetAdapterConsent", {{"given", given}});
}

std::shared_ptr<BannerView> SandboxFirstAds::CreateBanner(const std::string& unit, BannerSize size) {
    return std::make_shared<Ad>(*this, AdFormat::Banner, unit, size);
}

std::shared_ptr<NetworkAd> SandboxFirstAds::CreateInterstitial(const std::string& unit) {
    return std::make_shared<Ad>(*this, AdFormat::Interstitial, unit);
}

std::shared_ptr<NetworkAd> SandboxFirstAds::CreateRewarded(const std::string& unit) {
    return std::make_shared<Ad>(*this, AdFormat::Rewarded, unit);
}

void SandboxSecondAds::Initialize(const std::string& /*appKey*/, Unit unit) {
    source_.Record("Initialize", {{"unit", unit == Unit::RewardedVideo ? "rewarded" : "interstitial"}});
    // Videos load unasked; an interstitial waits for LoadInterstitial.
    if (unit == Unit::RewardedVideo) Load(unit);
}

bool SandboxSecondAds::IsReady(Unit unit) const {
    // Load marks the unit without looking for errors, so they are checked here: a cut connection
    // makes a loaded unit unready until it returns.
    return loaded_.contains(unit) && source_.LoadError().empty();
}

void SandboxSecondAds::Show(Unit unit, std::string_view placement) {
    source_.Record("Request", {{"placement", std::string(placement)}});
    const bool isVideo = unit == Unit::RewardedVideo;
    // The erase uses up the loaded advert and tells whether there was one.
    source_.Play(isVideo ? AdFormat::Rewarded : AdFormat::Interstitial, loaded_.erase(unit) > 0,
                 [this, unit, isVideo](AdEvent event, const std::string& text) {
                     // Either event ends a video, so the next one is requested here, before the
                     // listener hears of it.
                     if (isVideo && (event == AdEvent::Closed || event == AdEvent::FailedToShow)) Load(unit);
                     // A copy, because a listener may remove itself.
                     if (const AdListener listener = listeners_[unit]) listener(event, text);
                 });
}

void SandboxSecondAds::Load(Unit unit) {
    source_.AfterLoading([this, unit] { loaded_.insert(unit); });
}

void SandboxThirdAds::Initialize(const std::string& gameId, bool testMode) {
    source_.Record("Initialize", {{"game", gameId}, {"test", testMode}});
    // Show does not reset this flag, so the network needs no further load.
    source_.AfterLoading([this] { loaded_ = true; });
}

bool SandboxThirdAds::IsReady(std::string_view placement) const {
    return loaded_ && (placement == kInterstitial || placement == kRewarded) && source_.LoadError().empty();
}

void SandboxThirdAds::Show(std::string_view placement, std::function<void(Result)> onResult) {
    const bool isVideo = placement == kRewarded;
    // Shared, because Play copies the listener and the copies must see one outcome. A video starts
    // as Skipped and turns Finished on EarnedReward, which comes before Closed; an interstitial is
    // Finished however it closes.
    const auto outcome = std::make_shared<Result>(isVideo ? Result::Skipped : Result::Finished);
    // An unknown placement is not ready, so it ends as Failed.
    source_.Play(isVideo ? AdFormat::Rewarded : AdFormat::Interstitial, IsReady(placement),
                 [outcome, onResult = std::move(onResult)](AdEvent event, const std::string&) {
                     if (event == AdEvent::EarnedReward) *outcome = Result::Finished;
                     if (event == AdEvent::Closed && onResult) onResult(*outcome);
                     if (event == AdEvent::FailedToShow && onResult) onResult(Result::Failed);
                 });
}

}  // namespace tumbra::platform
