#pragma once

#include "engine/base/Handle.h"

namespace tumbra {

/// Something that goes on across frames and belongs to an object: a routine, a timed call, a tween.
class Task : public Tracked {
public:
    bool IsRunning() const { return Life().IsAlive(); }
    /// Ends it without any further callback. Safe from inside the task itself.
    void Stop() { Expire(); }
};

/// Refers to a task for as long as it runs.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Task& task) : task_(task) {}

    bool IsRunning() const { return static_cast<bool>(task_); }
    /// Does nothing when the task is over.
    void Stop() const {
        if (task_) task_->Stop();
    }

private:
    Handle<Task> task_;
};

}  // namespace tumbra
