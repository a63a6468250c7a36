#pragma once

namespace tumbra {

/// An interval trigger on game time, which its owner polls.
class Every {
public:
    explicit Every(float interval);

    /// Whether a tick is due; asking consumes it. After a pause it fires on every poll until it has caught
    /// up.
    bool IsTriggered();
    /// Makes the next poll fire.
    void Trigger() { lastMoment_ -= interval_; }

    bool IsLate() const { return tickCount_ > 0; }
    /// The intervals missed besides the one that the last poll fired.
    int LateCount() const { return tickCount_; }

private:
    double interval_;
    double lastMoment_;
    int tickCount_ = 0;
};

}  // namespace tumbra
