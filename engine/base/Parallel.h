#pragma once

#include <cstddef>
#include <functional>

namespace tumbra {

/// Runs `work(0)` to `work(count - 1)` on a few helper threads, taken in that order, and meanwhile calls
/// `take(index)` on the calling thread for each in turn once its work is done: so what work makes can be used
/// and let go while the rest is still being made. A `work` must not throw, and must touch nothing that
/// another one or the calling thread uses meanwhile. Without a spare core all runs on the calling thread.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                   const std::function<void(std::size_t)>& take);

}  // namespace tumbra
