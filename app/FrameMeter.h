#pragma once

#include <chrono>

namespace tumbra {

/// Tells, in the log, when the window's first frame is on screen, and then every few seconds how many frames
/// it showed a second, the longest gap between two, and the most draw calls in one.
class FrameMeter {
public:
    static constexpr std::chrono::seconds kPeriod{5};

    /// After each frame has been presented.
    void Count(int drawCalls);

private:
    using Clock = std::chrono::steady_clock;

    void Report(Clock::time_point now);

    bool shownFirst_ = false;
    Clock::time_point periodStart_;
    Clock::time_point lastFrame_;
    int frames_ = 0;
    Clock::duration longestGap_{};
    int mostDrawCalls_ = 0;
};

}  // namespace tumbra
