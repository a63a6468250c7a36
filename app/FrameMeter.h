#pragma once

#include <chrono>

#include "engine/render/Frame.h"

namespace tumbra {

/// Tells, in the log, when the window's first frame is on screen, and then every few seconds how many frames
/// it showed a second, the longest gap between two, the most draw calls in one, and how many frames were left
/// as they were or drawn again only in part.
class FrameMeter {
public:
    static constexpr std::chrono::seconds kPeriod{5};

    /// After each frame, shown or left as it was, with the redraws counted so far.
    void Count(int drawCalls, const Redraws& redraws);

private:
    using Clock = std::chrono::steady_clock;

    void Report(Clock::time_point now, const Redraws& redraws);

    bool shownFirst_ = false;
    Clock::time_point periodStart_;
    Clock::time_point lastFrame_;
    int frames_ = 0;
    Clock::duration longestGap_{};
    int mostDrawCalls_ = 0;
    Redraws reported_;  ///< The counts at the last report.
};

}  // namespace tumbra
