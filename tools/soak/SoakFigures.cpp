/*
 * Measures the process and the run for one line of figures: glibc's counters give the heap, the
 * kernel's proc files the resident memory, and the engine its live objects. It therefore builds
 * only for Linux with glibc.
 */
#include "tools/soak/SoakFigures.h"

#include <fstream>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/Run.h"

namespace tumbra {
namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and missing from the first counter, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

double ResidentMemory() {
    long pages = 0;
    long resident = 0;
    // Both numbers are in pages; the first is read only to reach the second. With 4096-byte pages,
    // 2560 resident pages make 10 MiB. If the read fails, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

}  // namespace

std::string DescribeFigures() {
    const LiveCounts live = CountLive();
    return fmt::format(
        "heap {:.1f} MiB, resident {:.1f} MiB, {} objects, {} routines, {} timed calls, {} tweens",
        HeapInUse(), ResidentMemory(), live.objects, live.routines, live.timedCalls, live.tweens);
}

}  // namespace tumbra
