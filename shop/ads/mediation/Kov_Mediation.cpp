/*
 * Keeps named pools of adverts that are loaded ahead of need. A fetch drops expired adverts, then
 * adds a new one and starts its load; a show takes the first loaded one out and holds it apart,
 * which frees its place for the next fetch. Callbacks are wrapped on the way in, so that load
 * failures stay inside the pool.
 */
#include "shop/ads/mediation/Kov_Mediation.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"

namespace tumbra {
namespace {

// A map never moves its elements, so the references that getMediation hands out stay valid as
// pools are added. This lock guards the map only, not the pools in it.
struct Pools {
    std::mutex loc;
    std::map<std::string, Kov_Mediation, std::less<>> mediations;
};

/// A failed load stops here: the advert has expired by it, and the next fetch replaces it.
class AdBehaviorImp2 final : public AdRelay {
public:
    using AdRelay::AdRelay;

    void onAdError(ErrorForm form, const std::string& message) override {
        if (form != ErrorForm::General) return;
        Log::Info("A pooled advert reports an error: {}", message);
        AdRelay::onAdError(form, message);
    }
};

}  // namespace

Kov_Mediation& Kov_Mediation::getMediation(std::string_view key, int size) {
    Pools& pools = Single<Pools>();
    const std::scoped_lock lock(pools.loc);
    return pools.mediations.try_emplace(std::string(key), size).first->second;
}

bool Kov_Mediation::containsMediation(std::string_view key) {
    Pools& pools = Single<Pools>();
    const std::scoped_lock lock(pools.loc);
    return pools.mediations.contains(key);
}

void Kov_Mediation::setVendor(Kov_Vendor vendor) {
    const std::scoped_lock lock(mutexLoad_);
    target_ = std::move(vendor);
}

void Kov_Mediation::fetchBySize(Kov_AdBehaviour::Ptr adBehaviour, std::optional<BannerSize> adSize) {
    const std::scoped_lock lock(mutexLoad_);
    std::erase_if(ads_, [](const auto& ad) { return ad->isExpired(); });
    // Adverts still loading count too: with a capacity of 2, one loaded and one loading leave no
    // room.
    if (std::ssize(ads_) >= caches_) return Log::Info("fetch nut full size");
    const auto ad = target_ ? target_->createAd(adSize) : nullptr;
    if (!ad) return;
    // Added before the load, so that a callback which runs inside it already finds the advert in
    // the pool.
    ads_.push_back(ad);
    ad->load(std::make_shared<AdBehaviorImp2>(std::move(adBehaviour)));
}

bool Kov_Mediation::isReady() const {
    const std::scoped_lock lock(mutexLoad_);
    return std::ranges::any_of(ads_, &Kov_AdImplement::isLoaded);
}

std::shared_ptr<Kov_AdImplement> Kov_Mediation::dispatch() {
    const std::scoped_lock lock(mutexLoad_);
    const auto found = std::ranges::find_if(ads_, &Kov_AdImplement::isLoaded);
    if (found == ads_.end()) return nullptr;
    // Leaves a null in the list, which the erase removes before the lock is released.
    auto ad = std::move(*found);
    ads_.erase(found);
    return ad;
}

void Kov_Mediation::remove(const std::shared_ptr<Kov_AdImplement>& ad) {
    const std::scoped_lock lock(mutexLoad_);
    std::erase(ads_, ad);
}

void Kov_Mediation::show(Kov_AdBehaviour::Ptr adBehaviour) {
    std::unique_lock lock(mutexLoad_);
    // Takes the same lock a second time, which works only because it is recursive.
    const auto ad = dispatch();
    if (!ad) return;
    // The network's listener holds the advert weakly, so without this owner it would be gone after
    // the call and its close and reward would reach nobody. With nothing loaded, the previous
    // advert is kept.
    shown_ = ad;
    lock.unlock();
    // Called with the lock released, so other threads can use the pool while the advert is put up.
    ad->show(std::make_shared<AdBehaviorImp2>(std::move(adBehaviour)));
}

}  // namespace tumbra
