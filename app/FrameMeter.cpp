#include "app/FrameMeter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tumbra {

void FrameMeter::Count(int drawCalls) {
    const Clock::time_point now = Clock::now();
    if (!std::exchange(shownFirst_, true)) {
        Log::Info("The first frame is on screen.");
        periodStart_ = lastFrame_ = now;
        return;
    }
    ++frames_;
    longestGap_ = std::max(longestGap_, now - std::exchange(lastFrame_, now));
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    if (now - periodStart_ >= kPeriod) Report(now);
}

void FrameMeter::Report(Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - periodStart_).count();
    Log::Info("Frames: {:.1f} a second, the longest gap {:.1f} ms, at most {} draw calls.", frames_ / seconds,
              std::chrono::duration<double, std::milli>(longestGap_).count(), mostDrawCalls_);
    periodStart_ = now;
    frames_ = 0;
    longestGap_ = {};
    mostDrawCalls_ = 0;
}

}  // namespace tumbra
