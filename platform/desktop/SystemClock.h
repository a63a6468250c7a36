/*
 * Declares the clock that reads the system's time and keeps no state.
 */
#pragma once

#include "platform/Clock.h"

namespace tumbra::platform {

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

}  // namespace tumbra::platform
