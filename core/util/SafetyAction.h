#pragma once

#include <functional>
#include <utility>

namespace tumbra {

class SafetyAction {
public:
    /// Calls the callback unless it is empty. It runs from a copy, so it may replace or destroy its source.
    template <class... Params, class... Args>
    static void SafeInvoke(std::function<void(Params...)> callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};

}  // namespace tumbra
