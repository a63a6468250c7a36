#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"

namespace tumbra {

/// An event with any number of listeners. A subscription ends with its owner, so the listener may capture
/// the owner's `this`.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(const Tracked& owner, Listener listener) {
        std::erase_if(subscriptions_, [](const Subscription& entry) { return !entry.owner.IsAlive(); });
        subscriptions_.push_back({owner.Life(), std::move(listener)});
    }
    void Unsubscribe(const Tracked& owner) {
        std::erase_if(subscriptions_, [&](const Subscription& entry) { return entry.owner == owner.Life(); });
    }
    void Clear() { subscriptions_.clear(); }
    /// Whether an emit now would reach anyone.
    bool HasListeners() const {
        return std::ranges::any_of(subscriptions_,
                                   [](const Subscription& entry) { return entry.owner.IsAlive(); });
    }

    /// Calls, in their order, the listeners that were subscribed when the call began.
    void Emit(Args... args) const {
        const std::vector<Subscription> current = subscriptions_;
        for (const Subscription& entry : current) {
            if (entry.owner.IsAlive()) entry.listener(args...);
        }
    }

private:
    struct Subscription {
        Lifetime owner;
        Listener listener;
    };

    std::vector<Subscription> subscriptions_;
};

}  // namespace tumbra
