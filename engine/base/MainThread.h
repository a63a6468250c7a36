#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tumbra {

/// The way from other threads into the game.
class MainThread {
public:
    /// Runs the action at the start of the next frame, after those posted before it. Any thread may post.
    static void Post(std::function<void()> action);

    void RunPosted();

private:
    std::mutex lock_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace tumbra
