#pragma once

#include <atomic>

#include "platform/desktop/DiskFiles.h"

namespace tumbra::platform {

/// A plan for failing the steps of a `DiskFiles`. To try every point of failure, raise `step` until an action
/// ends without `HasStruck`.
class FileFaults {
public:
    /// Fails the `step`-th step from now, counted from 1. An error strikes once, a full disk stays full for
    /// every write, and after the process is gone no step succeeds.
    void FailAt(int step, FileFault fault);
    /// Lets all steps succeed again.
    void Clear() { FailAt(0, FileFault::None); }

    bool HasStruck() const { return failingStep_ > 0 && steps_ >= failingStep_; }
    /// The steps since the last `FailAt` or `Clear`.
    int Steps() const { return steps_; }

    /// Counts a step and decides its fate.
    FileFault Next(FileStep step);

private:
    std::atomic<int> steps_ = 0;
    std::atomic<int> failingStep_ = 0;
    std::atomic<FileFault> fault_ = FileFault::None;
};

}  // namespace tumbra::platform
