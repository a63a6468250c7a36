/*
 * Tests a repeating timer against game time: how it catches up after a long gap, and that a manual
 * trigger fires just once.
 */
#include "core/util/Every.h"
#include "engine/Run.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using EveryTest = EngineTest;

TEST_F(EveryTest, CatchesUpOneIntervalAtEachPoll) {
    const struct {
        double time;
        bool fires;
        int late;
    } polls[] = {{0.5, false, 0}, {1.0, true, 0}, {1.2, false, 0},
                 {3.7, true, 1},  {3.8, true, 0}, {3.9, false, 0}};
    Every every(1);
    for (const auto& poll : polls) {
        Service<RunState>().gameTime = poll.time;
        EXPECT_EQ(every.IsTriggered(), poll.fires) << poll.time;
        EXPECT_EQ(every.LateCount(), poll.late) << poll.time;
    }
}

TEST_F(EveryTest, FiresOnceWhenTriggeredAtAnyMoment) {
    // Game time differs in each round, so the result must not depend on how a particular time
    // rounds.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        Every every(2);
        every.Trigger();
        ASSERT_TRUE(every.IsTriggered());
        ASSERT_FALSE(every.IsTriggered());
    }
}

}  // namespace
}  // namespace tumbra
