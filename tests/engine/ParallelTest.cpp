// Needs no engine, so that tumbra-thread-tests can run it under ThreadSanitizer.

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Parallel.h"

namespace tumbra {
namespace {

TEST(ParallelTest, TakesEachWorkInOrderOnceItIsDone) {
    constexpr std::size_t kCount = 40;
    std::vector<int> made(kCount, 0);
    std::vector<std::size_t> taken;
    RunInParallel(
        kCount,
        [&](std::size_t index) {
            // Later ones finish first, so that taking in order has to wait for them.
            std::this_thread::sleep_for(std::chrono::microseconds(kCount - index));
            made[index] = static_cast<int>(index) * 2;
        },
        [&](std::size_t index) {
            EXPECT_EQ(made[index], static_cast<int>(index) * 2);
            taken.push_back(index);
        });
    ASSERT_EQ(taken.size(), kCount);
    for (std::size_t index = 0; index < kCount; ++index) {
        EXPECT_EQ(taken[index], index);
    }
}

}  // namespace
}  // namespace tumbra
