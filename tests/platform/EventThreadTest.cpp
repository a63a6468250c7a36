// Needs no engine, so that tumbra-thread-tests can run it under ThreadSanitizer.

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EventThread.h"

namespace tumbra {
namespace {

TEST(EventThreadTest, RunsItsActionsInTurnWhileThePosterGoesOn) {
    platform::EventThread thread;
    std::promise<void> open;
    // A shared_future can be copied into the action, which a plain future cannot.
    std::shared_future<void> isOpen = open.get_future().share();
    std::vector<int> order;
    std::promise<void> finished;
    thread.Post([&order, isOpen] {
        isOpen.wait();
        order.push_back(1);
    });
    thread.Post([&order] { order.push_back(2); });
    thread.Post([&finished] { finished.set_value(); });
    // Had the first action run on this thread, it would wait for ever.
    open.set_value();
    // Waiting on the last action makes the earlier writes to order visible here, so the vector
    // needs no lock.
    finished.get_future().wait();
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

TEST(EventThreadTest, AThreadThatGoesDropsTheActionsNotBegun) {
    std::atomic<int> runs = 0;
    std::promise<void> started;
    std::promise<void> release;
    // Declared after the promises and outside the block: it outlives the EventThread, and its join
    // on destruction comes before release is destroyed.
    std::jthread releaser;
    {
        platform::EventThread thread;
        thread.Post([&] {
            started.set_value();
            release.get_future().wait();
            ++runs;
        });
        for (int index = 0; index < 10; ++index) {
            thread.Post([&] { ++runs; });
        }
        // The first action must have begun, or it could be dropped with the rest and runs would be
        // 0.
        started.get_future().wait();
        // Releases the first action from outside after a delay, so that the EventThread's
        // destructor starts while the other ten are still queued.
        releaser = std::jthread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release.set_value();
        });
    }
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tumbra
