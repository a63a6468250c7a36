/*
 * Queues actions from any thread and runs them in posting order on the thread that steps the
 * engine.
 */
#include "engine/base/MainThread.h"

#include "engine/base/Log.h"
#include "engine/base/Registry.h"

namespace tumbra {

void MainThread::Post(std::function<void()> action) {
    MainThread& queue = Single<MainThread>();
    const std::scoped_lock lock(queue.lock_);
    queue.actions_.push_back(std::move(action));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(lock_);
        // Swapping lets the lock go before the actions run, so an action can post another, which
        // waits for the next call.
        due.swap(actions_);
    }
    for (const auto& action : due) {
        Guarded("main-thread queue", action);
    }
}

}  // namespace tumbra
