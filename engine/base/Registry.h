#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace tumbra {

/// Owns the single instances of one run of the game, and destroys them in reverse order of creation. Only
/// one registry exists at a time. Instances may be asked for from any thread.
class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// Throws when no run is in progress.
    static Registry& Current();

    /// The instance of `T`, or null while there is none.
    template <class T>
    T* Find() const {
        return static_cast<T*>(slots_[SlotOf<T>()].load(std::memory_order_acquire));
    }

    /// The instance of `T`, made on first use. A class with an `OnFirstUse()` is published before that runs,
    /// so that whatever it calls finds the same instance.
    template <class T>
    T& Get() {
        if (T* instance = Find<T>()) return *instance;
        const std::scoped_lock lock(lock_);
        if (T* instance = Find<T>()) return *instance;
        T& instance = Provide<T>(std::make_shared<T>());
        if constexpr (requires { instance.OnFirstUse(); }) instance.OnFirstUse();
        return instance;
    }

    /// Makes `instance` the one that answers for `T`, usually an interface of the platform.
    template <class T>
    T& Provide(std::shared_ptr<T> instance) {
        T& provided = *instance;
        Publish(SlotOf<T>(), &provided, std::move(instance));
        return provided;
    }

    /// As `Provide`, for an instance that is owned elsewhere and outlives the run.
    template <class T>
    void Lend(T& instance) {
        Publish(SlotOf<T>(), &instance, nullptr);
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    static constexpr std::size_t kCapacity = 256;

    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> owner;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void Publish(std::size_t slot, void* instance, std::shared_ptr<void> owner);

    std::array<std::atomic<void*>, kCapacity> slots_{};
    std::vector<Entry> entries_;
    std::recursive_mutex lock_;
};

/// This run's instance of `T`, made on first use. What would be a static field lives in such an instance.
template <class T>
T& Single() {
    return Registry::Current().Get<T>();
}

/// The implementation of a platform interface that the application provided for this run.
template <class T>
T& Service() {
    T* service = Registry::Current().Find<T>();
    if (!service) Registry::ThrowMissing(typeid(T));
    return *service;
}

}  // namespace tumbra
