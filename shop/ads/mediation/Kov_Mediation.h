#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "shop/ads/mediation/Kov_AdImplement.h"

namespace tumbra {

/// A bounded pool of adverts of one format, oldest first. Any thread may use it.
///
/// The pool's lock is held while a load is asked for. It is re-entrant, because a network may answer inside
/// that call and the callback may come back to the pool. Every other lock of the mediation is taken after it.
class Kov_Mediation {
public:
    static constexpr int kDefaultCapacity = 10;

    /// The pool of that key, made if need be. One that exists keeps its capacity.
    static Kov_Mediation& getMediation(std::string_view key, int size = kDefaultCapacity);
    static bool containsMediation(std::string_view key);

    explicit Kov_Mediation(int caches) : caches_(caches) {}

    void setVendor(Kov_Vendor vendor);
    int getSizeOfCaches() const { return caches_; }

    /// Sweeps out what has expired and starts one load, if there is room and a vendor. The callback hears of
    /// no failed load, and nothing at all when no load starts.
    void fetch(Kov_AdBehaviour::Ptr adBehaviour) { fetchBySize(std::move(adBehaviour), std::nullopt); }
    void fetchBySize(Kov_AdBehaviour::Ptr adBehaviour, std::optional<BannerSize> adSize);

    bool isReady() const;
    /// Takes out the oldest loaded advert; null when there is none.
    std::shared_ptr<Kov_AdImplement> dispatch();
    void remove(const std::shared_ptr<Kov_AdImplement>& ad);
    /// Shows what `dispatch` gives, and keeps it until the next is shown.
    void show(Kov_AdBehaviour::Ptr adBehaviour);

private:
    const int caches_;

    mutable std::recursive_mutex mutexLoad_;
    std::vector<std::shared_ptr<Kov_AdImplement>> ads_;
    std::shared_ptr<Kov_AdImplement> shown_;
    std::optional<Kov_Vendor> target_;
};

}  // namespace tumbra
