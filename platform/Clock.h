#pragma once

#include "platform/DateTime.h"

namespace tumbra::platform {

/// The device's calendar. May be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

}  // namespace tumbra::platform
