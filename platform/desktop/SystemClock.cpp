/*
 * Gives the system's time in local and UTC form, both counted from 1970.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace tumbra::platform {

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // `tm_gmtoff` is the seconds east of UTC, daylight saving included: 3600 turns 12:00 into
    // 13:00.
    return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
}

DateTime SystemClock::UtcNow() const {
    return ToDateTime({.year = 1970}) +
           std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace tumbra::platform
