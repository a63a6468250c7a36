#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames.
constexpr double kSlack = 1e-4;

}  // namespace

TaskHandle Scheduler::Start(Object& object, const Tracked& owner, Routine routine) {
    if (!object.IsActiveInTree()) {
        Log::Warning("No routine was started on the inactive object {}", object.Path());
        return {};
    }
    RoutineTask& task = *routines_.emplace_back(std::make_unique<RoutineTask>(std::move(routine)));
    task.object = object;
    task.owner = owner.Life();
    std::erase_if(object.routines_, [](const TaskHandle& other) { return !other.IsRunning(); });
    object.routines_.emplace_back(task);
    Resume(task);
    return TaskHandle(task);
}

TaskHandle Scheduler::Call(Object& object, const Tracked& owner, Timing timing,
                           std::function<void()> action) {
    TimedCall& call = *calls_.emplace_back(std::make_unique<TimedCall>());
    call.object = object;
    call.owner = owner.Life();
    call.due = Time::Now() + timing.delay - kSlack;
    call.sinceFrame = Time::FrameCount();
    call.timing = timing;
    call.action = std::move(action);
    return TaskHandle(call);
}

void Scheduler::Resume(RoutineTask& task) {
    task.wait = nullptr;
    Guarded("routine", [&] { task.wait = task.routine.Resume(); });
    if (!task.wait) return task.Stop();
    const double now = task.wait->kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
    task.due = now + task.wait->seconds - kSlack;
    task.sinceFrame = Time::FrameCount();
}

bool Scheduler::IsDue(RoutineTask& task) {
    switch (task.wait->kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::EndOfFrame:
            return false;
        case Wait::Kind::GameSeconds:
            return Time::Now() >= task.due;
        case Wait::Kind::RealSeconds:
            return Time::RealNow() >= task.due;
        case Wait::Kind::Condition:
            break;
    }
    bool isMet = false;
    if (!Guarded("routine's condition", [&] { isMet = task.wait->condition(); })) task.Stop();
    return isMet;
}

void Scheduler::Fire(TimedCall& call) {
    if (!call.timing.whileInactive && !call.object->IsActiveInTree()) return;
    if (call.timing.interval) {
        // Calls that were missed are not made up for.
        call.due += *call.timing.interval;
        if (call.due <= Time::Now()) call.due = Time::Now() + *call.timing.interval - kSlack;
    } else {
        call.Stop();
    }
    Guarded("timed call", call.action);
}

// The loops go by index, because the tasks that they run may add more.
void Scheduler::Step() {
    const std::int64_t frame = Time::FrameCount();
    // NOLINTNEXTLINE(modernize-loop-convert): what runs may add to the list, so the loop goes by index.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineTask& task = *routines_[i];
        if (task.sinceFrame < frame && task.IsLive() && IsDue(task)) Resume(task);
    }
    const double now = Time::Now();
    // NOLINTNEXTLINE(modernize-loop-convert): what runs may add to the list, so the loop goes by index.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        TimedCall& call = *calls_[i];
        if (now >= call.due && call.sinceFrame < frame && call.IsLive()) Fire(call);
    }
}

void Scheduler::EndFrame() {
    // NOLINTNEXTLINE(modernize-loop-convert): what runs may add to the list, so the loop goes by index.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineTask& task = *routines_[i];
        if (task.IsLive() && task.wait->kind == Wait::Kind::EndOfFrame) Resume(task);
    }
    const auto isOver = [](const auto& task) { return !task->IsLive(); };
    std::erase_if(routines_, isOver);
    std::erase_if(calls_, isOver);
}

}  // namespace tumbra
