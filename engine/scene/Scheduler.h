#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Task.h"

namespace tumbra {

class Object;

/// Runs the routines and timed calls of all objects. Internal to the engine.
class Scheduler {
public:
    struct Timing {
        float delay = 0;
        std::optional<float> interval;
        bool whileInactive = false;
    };

    /// `owner` is the object or one of its components; the task ends with it.
    TaskHandle Start(Object& object, const Tracked& owner, Routine routine);
    TaskHandle Call(Object& object, const Tracked& owner, Timing timing, std::function<void()> action);

    void Step();
    void EndFrame();

    std::size_t RoutineCount() const { return routines_.size(); }
    std::size_t CallCount() const { return calls_.size(); }

private:
    struct OwnedTask : Task {
        bool IsLive() const { return IsRunning() && owner.IsAlive(); }

        Handle<Object> object;
        Lifetime owner;
        double due = 0;
        std::int64_t sinceFrame = 0;
    };

    struct RoutineTask : OwnedTask {
        explicit RoutineTask(Routine body) : routine(std::move(body)) {}

        Routine routine;
        const Wait* wait = nullptr;
    };

    struct TimedCall : OwnedTask {
        Timing timing;
        std::function<void()> action;
    };

    static void Resume(RoutineTask& task);
    static bool IsDue(RoutineTask& task);
    static void Fire(TimedCall& call);

    std::vector<std::unique_ptr<RoutineTask>> routines_;
    std::vector<std::unique_ptr<TimedCall>> calls_;
};

}  // namespace tumbra
