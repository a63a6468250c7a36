// The wrapper's two banners.

#include <mutex>
#include <utility>
#include <variant>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Registry.h"
#include "shop/ads/mediation/Kov_Mediation.h"
#include "shop/ads/mediation/Kov_MediationWrapper.h"

namespace tumbra {
namespace {

using Wrapper = Kov_MediationWrapper;
using Action = Wrapper::Action;
using Size = Wrapper::Size;
using Place = std::variant<BannerPosition, std::pair<int, int>>;

// A `Place` that is not a named position must hold the pair, so the `std::get` below cannot throw.
void PutAt(Kov_Banner& banner, Place place) {
    if (const auto* position = std::get_if<BannerPosition>(&place)) return banner.setPosition(*position);
    const auto [x, y] = std::get<std::pair<int, int>>(place);
    banner.setPosition(x, y);
}

/// The banner that was last taken from one pool, and whether the game wants it seen. Any thread may use it.
/// Its lock covers showing and hiding, so that a late arrival cannot undo a `Hide`; no pool is used under it.
class BannerSlot {
public:
    BannerSlot(std::string_view pool, std::string_view name, Size onlySize)
        : pool_(pool), name_(name), onlySize_(onlySize) {}

    void Load(Place place, bool reset, Size size);
    void Load(Action loaded, bool reset, Size size);
    void Show(Place place, Size size);
    void Hide();
    void Destroy();
    bool IsReady();
    void LogSize();

    /// Makes the pool's loaded banner the current one, and returns false when it has none.
    bool TakeLoaded();
    void ReplaceClosed();

private:
    using Lock = std::unique_lock<std::recursive_mutex>;

    void Fetch(Action loaded, bool reset, Size size);
    void ShowOrLoad(Lock lock, Place place, Size size);
    /// Destroys the current banner, and returns whether there was one.
    bool Replace(std::shared_ptr<Kov_Banner> banner);

    const std::string_view pool_;
    const std::string_view name_;
    // When set, it overrides the size that a caller asks for, both in `Show` and in `Fetch`.
    const Size onlySize_;

    // Recursive, because a method that holds it may call another that takes it again, as `Destroy`
    // does with `Replace`.
    std::recursive_mutex sync_;
    std::shared_ptr<Kov_Banner> current_;
    Place place_ = BannerPosition::Bottom;  ///< The last that was asked for.
    // Set by `Show`, cleared by `Hide` and `Destroy`, and read when a banner that `Show` had to
    // fetch arrives.
    bool wanted_ = false;
};

// Carries the pool's events to a slot. It keeps only a reference, so the slot must outlive every
// fetch that is under way.
class BannerLoadCallback final : public Kov_AdBehaviour {
public:
    BannerLoadCallback(BannerSlot& slot, Action loaded) : slot_(slot), loaded_(std::move(loaded)) {}

    void onAdLoaded() override {
        // `loaded_` may be empty. It runs after `TakeLoaded` has made the banner current and
        // released the lock, so it has to take the lock itself.
        if (slot_.TakeLoaded() && loaded_) loaded_();
    }
    void onAdClosed() override { slot_.ReplaceClosed(); }

private:
    BannerSlot& slot_;
    const Action loaded_;
};

void BannerSlot::Load(Place place, bool reset, Size size) {
    // The number tells the overloads apart in the log: 1 is a named position, 2 is a pair of
    // coordinates (index 1 plus 1), and 3 is the overload with an action.
    Log::Info("Load{} {} {}", name_, place.index() + 1, ToText(size));
    // Runs on arrival: only then does `place_` change, and the banner is moved but not shown.
    // Another thread may have removed it since `TakeLoaded`, hence the check.
    const auto put = [this, place] {
        const Lock lock(sync_);
        place_ = place;
        if (current_) PutAt(*current_, place);
    };
    Fetch(put, reset, size);
}

void BannerSlot::Load(Action loaded, bool reset, Size size) {
    Log::Info("Load{} 3 {}", name_, ToText(size));
    Fetch(std::move(loaded), reset, size);
}

void BannerSlot::Show(Place place, Size size) {
    Lock lock(sync_);
    wanted_ = true;
    // A slot with a fixed size compares and fetches with that one. The lock is handed over, so
    // that nothing can come between setting `wanted_` and looking at `current_`.
    ShowOrLoad(std::move(lock), place, onlySize_ ? onlySize_ : size);
}

// Shows the current banner under the caller's lock, or gives the lock up and fetches another. An
// empty size accepts whatever is current, while a given size has to be equal to it.
void BannerSlot::ShowOrLoad(Lock lock, Place place, Size size) {
    Log::Info("Show{} {} {}", name_, place.index() + 1, ToText(size));
    place_ = place;
    if (current_ && (!size || *size == current_->getSize())) {
        Log::Info("show current{} ", name_);
        PutAt(*current_, place);
        current_->show(nullptr);
        return LogSize();
    }
    // Read before the unlock, since another thread may change `current_` right after it.
    const bool hasOtherSize = current_ != nullptr;
    lock.unlock();
    hasOtherSize ? Log::Info("load because adSize diffent ") : Log::Info("load because current{}", name_);
    const auto showOnArrival = [this, place, size] {
        // `Hide` may have been called during the fetch. The banner then stays current but unshown,
        // and the next `Show` that accepts its size can use it without a fetch.
        if (Lock again(sync_); wanted_) ShowOrLoad(std::move(again), place, size);
    };
    // Only a change of size resets the pool's error; a slot that was merely empty leaves it alone.
    Load(showOnArrival, hasOtherSize, size);
}

void BannerSlot::Hide() {
    const Lock lock(sync_);
    wanted_ = false;
    Log::Info("Hide{}", name_);
    if (current_) current_->hide();
}

// Swaps the banner for a fresh one that waits unshown at the bottom. With no current banner it
// stops before the fetch, so a second call before the new one arrives does not start another.
void BannerSlot::Destroy() {
    Lock lock(sync_);
    wanted_ = false;
    Log::Info("Destroy{}", name_);
    if (!Replace(nullptr)) return;
    lock.unlock();
    Load(BannerPosition::Bottom, false, std::nullopt);
}

bool BannerSlot::IsReady() {
    // The lock lives only as long as this `if`, so the load below runs without it.
    if (const Lock lock(sync_); current_) return true;
    Load(BannerPosition::Bottom, false, std::nullopt);
    return false;
}

void BannerSlot::LogSize() {
    // The banner may be replaced or destroyed before the posted action runs, so it is looked up
    // there and not here.
    MainThread::Post([this] {
        const Lock lock(sync_);
        if (current_)
            Log::Info("size of current{} {} {}", name_, current_->getWidth(), current_->getHeight());
    });
}

bool BannerSlot::TakeLoaded() {
    Log::Info("{} onAdLoaded", name_);
    // The cast is unchecked, so the pool must hold nothing but banners; `SetUp` gives it a banner
    // vendor. The pool is known to exist, because `Fetch` checks that before it makes the callback
    // that leads here.
    const auto banner = std::static_pointer_cast<Kov_Banner>(Kov_Mediation::getMediation(pool_).dispatch());
    if (!banner) return false;
    Wrapper::resetError(pool_);
    Replace(banner);
    Log::Info("{} onAdLoaded {}", name_, ToText(banner->getSize()));
    return true;
}

// Drops the closed banner and shows its successor. `place_` is read on arrival, so a place that
// was set in the meantime counts. If nothing was current, nothing is fetched.
void BannerSlot::ReplaceClosed() {
    if (!Replace(nullptr)) return;
    const auto show = [this] {
        const Lock lock(sync_);
        if (!current_) return;
        PutAt(*current_, place_);
        current_->show(nullptr);
    };
    Load(show, false, std::nullopt);
}

// The current banner goes before the pool is looked for. Without such a pool the slot therefore
// ends up empty and `loaded` is not run.
void BannerSlot::Fetch(Action loaded, bool reset, Size size) {
    Replace(nullptr);
    if (reset) Wrapper::resetError(pool_);
    if (!Kov_Mediation::containsMediation(pool_)) return;
    Kov_Mediation::getMediation(pool_).fetchBySize(
        std::make_shared<BannerLoadCallback>(*this, std::move(loaded)), onlySize_ ? onlySize_ : size);
}

bool BannerSlot::Replace(std::shared_ptr<Kov_Banner> banner) {
    const Lock lock(sync_);
    const auto old = std::exchange(current_, std::move(banner));
    if (old) old->destroy();
    return old != nullptr;
}

// The slots differ only in pool, log name and size: the loading banner is held to a medium
// rectangle, while the other takes the size that the caller asks for.
struct BannerSlots {
    BannerSlot banner{Wrapper::kBanner, "Banner", std::nullopt};
    BannerSlot loadingBanner{Wrapper::kLoadingBanner, "LoadingBanner", platform::kMediumRectangle};
};

BannerSlot& Banner() {
    return Single<BannerSlots>().banner;
}

BannerSlot& LoadingBanner() {
    return Single<BannerSlots>().loadingBanner;
}

}  // namespace

void Wrapper::LoadBanner(BannerPosition adPosition, bool reset, Size adSize) {
    Banner().Load(adPosition, reset, adSize);
}

void Wrapper::LoadBanner(int x, int y, bool reset, Size adSize) {
    Banner().Load(std::pair(x, y), reset, adSize);
}

void Wrapper::LoadBanner(Action loaded, bool reset, Size adSize) {
    Banner().Load(std::move(loaded), reset, adSize);
}

void Wrapper::ShowBanner(BannerPosition adPosition, Size adSize) {
    Banner().Show(adPosition, adSize);
}

void Wrapper::ShowBanner(int x, int y, Size adSize) {
    Banner().Show(std::pair(x, y), adSize);
}

void Wrapper::HideBanner() {
    Banner().Hide();
}

void Wrapper::DestroyBanner() {
    Banner().Destroy();
}

bool Wrapper::isBannerReady() {
    return Banner().IsReady();
}

void Wrapper::LoadLoadingBanner(BannerPosition adPosition, bool reset, Size adSize) {
    LoadingBanner().Load(adPosition, reset, adSize);
}

void Wrapper::LoadLoadingBanner(int x, int y, bool reset, Size adSize) {
    LoadingBanner().Load(std::pair(x, y), reset, adSize);
}

void Wrapper::LoadLoadingBanner(Action loaded, bool reset, Size adSize) {
    LoadingBanner().Load(std::move(loaded), reset, adSize);
}

void Wrapper::ShowLoadingBanner(BannerPosition adPosition, Size adSize) {
    LoadingBanner().Show(adPosition, adSize);
}

void Wrapper::ShowLoadingBanner(int x, int y, Size adSize) {
    LoadingBanner().Show(std::pair(x, y), adSize);
}

void Wrapper::HideLoadingBanner() {
    LoadingBanner().Hide();
}

void Wrapper::DestroyLoadingBanner() {
    LoadingBanner().Destroy();
}

// Like `isBannerReady`, this is more than a query: when no banner is held it starts a load, whose
// banner is put at the bottom and not shown.
bool Wrapper::isBannerLoadingReady() {
    return LoadingBanner().IsReady();
}

void Wrapper::LogLoadingBannerSize() {
    LoadingBanner().LogSize();
}

}  // namespace tumbra
