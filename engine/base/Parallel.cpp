#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tumbra {
namespace {

/// Each keeps a large piece of work in memory at a time, and more gain little on a phone, whose other cores
/// are busy with the display and the sound.
constexpr std::size_t kMostHelpers = 3;

}  // namespace

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                   const std::function<void(std::size_t)>& take) {
    const std::size_t spareCores = std::max(std::thread::hardware_concurrency(), 1U) - 1;
    const std::size_t helperCount = std::min({kMostHelpers, spareCores, count});
    if (helperCount == 0 || count == 1) {
        for (std::size_t index = 0; index < count; ++index) {
            work(index);
            take(index);
        }
        return;
    }

    std::mutex lock;
    std::condition_variable finished;
    std::vector<bool> isDone(count, false);
    std::atomic<std::size_t> next = 0;
    const auto help = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
            const std::scoped_lock hold(lock);
            isDone[index] = true;
            finished.notify_one();
        }
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(helperCount);
    for (std::size_t helper = 0; helper < helperCount; ++helper) {
        helpers.emplace_back(help);
    }
    for (std::size_t index = 0; index < count; ++index) {
        std::unique_lock hold(lock);
        finished.wait(hold, [&] { return isDone[index]; });
        hold.unlock();
        take(index);
    }
}

}  // namespace tumbra
