#pragma once

#include <functional>

namespace tumbra {

/// Delayed calls that belong to the scene rather than to an object. They count game seconds. A callback
/// outlives whoever asked for it, so it captures handles, never `this`.
class DelayExecute {
public:
    /// Runs the callback exactly once: after the delay, or earlier when the scene is left or the app closes.
    static void ExecuteAfter(std::function<void()> callback, float seconds);

    /// For a callback that only draws or opens something: it is dropped when the scene goes first.
    static void ShowAfter(std::function<void()> callback, float seconds);
};

}  // namespace tumbra
