/*
 * Counts file steps and picks the fault for each from the plan set by FailAt.
 */
#include "platform/fake/FileFaults.h"

namespace tumbra::platform {

void FileFaults::FailAt(int step, FileFault fault) {
    steps_ = 0;
    failingStep_ = step;
    fault_ = fault;
}

FileFault FileFaults::Next(FileStep step) {
    const bool isChosen = ++steps_ == failingStep_;
    // With `DiskFull` at step 2, a Sync at step 3 succeeds but a later Write fails.
    const bool lasts =
        fault_ == FileFault::ProcessGone || (fault_ == FileFault::DiskFull && step == FileStep::Write);
    return isChosen || (lasts && HasStruck()) ? fault_.load() : FileFault::None;
}

}  // namespace tumbra::platform
