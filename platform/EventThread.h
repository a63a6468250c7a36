#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tumbra::platform {

/// Runs actions in their order on a thread of its own. Those still waiting at its end are dropped.
class EventThread {
public:
    EventThread();

    void Post(std::function<void()> action);

private:
    void Run(const std::stop_token& stop);

    std::mutex lock_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> actions_;
    std::jthread thread_;  ///< Last, so that it is joined while the rest still stands.
};

}  // namespace tumbra::platform
