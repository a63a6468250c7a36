#include "core/util/Every.h"

#include "engine/Run.h"

namespace tumbra {
namespace {

/// Taking an interval away and adding it again may not give quite the same moment.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

Every::Every(float interval) : interval_(interval), lastMoment_(Time::Now()) {}

bool Every::IsTriggered() {
    tickCount_ = 0;
    const double elapsed = Time::Now() - lastMoment_ + kRoundingSlack;
    if (elapsed < interval_) return false;
    if (interval_ > 0) tickCount_ = static_cast<int>(elapsed / interval_) - 1;
    lastMoment_ += interval_;
    return true;
}

}  // namespace tumbra
