/*
 * Gathers per-frame figures over a period and writes them to the log as one line. Count adds to
 * the running totals, and once kPeriod has passed it calls Report, which logs them and starts the
 * next period. The redraw counts arrive as running totals, so the last reported ones are kept and
 * subtracted.
 */
#include "app/FrameMeter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tumbra {

void FrameMeter::Count(int drawCalls, const Redraws& redraws) {
    const Clock::time_point now = Clock::now();
    // The first frame has no earlier one to measure from, so it sets the starting points and is
    // left out of the totals.
    if (!std::exchange(shownFirst_, true)) {
        Log::Info("The first frame is on screen.");
        periodStart_ = lastFrame_ = now;
        reported_ = redraws;
        return;
    }
    ++frames_;
    longestGap_ = std::max(longestGap_, now - std::exchange(lastFrame_, now));
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    if (now - periodStart_ >= kPeriod) Report(now, redraws);
}

void FrameMeter::Report(Clock::time_point now, const Redraws& redraws) {
    // The true length, at least kPeriod, is the divisor: 303 frames in 5.05 seconds give 60.0.
    const double seconds = std::chrono::duration<double>(now - periodStart_).count();
    const auto unchanged = static_cast<double>(redraws.unchanged - reported_.unchanged);
    const auto inParts = static_cast<double>(redraws.inParts - reported_.inParts);
    const double drawn = unchanged + inParts + static_cast<double>(redraws.whole - reported_.whole);
    // A period without any redraws gives 0 instead of dividing by zero.
    const auto percent = [&](double count) { return drawn > 0 ? 100 * count / drawn : 0; };
    Log::Info(
        "Frames: {:.1f} a second, the longest gap {:.1f} ms, at most {} draw calls; "
        "{:.0f}% unchanged, {:.0f}% drawn in part.",
        frames_ / seconds, std::chrono::duration<double, std::milli>(longestGap_).count(), mostDrawCalls_,
        percent(unchanged), percent(inParts));
    reported_ = redraws;
    periodStart_ = now;
    frames_ = 0;
    longestGap_ = {};
    mostDrawCalls_ = 0;
}

}  // namespace tumbra
