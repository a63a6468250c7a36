/*
 * Post queues actions under the lock, and the thread's loop takes them out one at a time.
 */
#include "platform/EventThread.h"

namespace tumbra::platform {

EventThread::EventThread() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void EventThread::Post(std::function<void()> action) {
    const std::scoped_lock lock(lock_);
    actions_.push_back(std::move(action));
    posted_.notify_one();
}

void EventThread::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(lock_);
        // False means that a stop was requested while the queue was empty.
        if (!posted_.wait(lock, stop, [this] { return !actions_.empty(); })) return;
        const std::function<void()> action = std::move(actions_.front());
        actions_.pop_front();
        // Unlocked first, so that the action can itself call Post without deadlock.
        lock.unlock();
        action();
    }
}

}  // namespace tumbra::platform
