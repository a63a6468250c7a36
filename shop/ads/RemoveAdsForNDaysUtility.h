#pragma once

#include "platform/DateTime.h"

namespace tumbra {

/// The ad-free days that bundles bring. Permanent ad removal is a separate flag of the profile.
class RemoveAdsForNDaysUtility {
public:
    static RemoveAdsForNDaysUtility& SingleInstance();

    /// Adds to whatever ad-free time is left, and saves the profile. False when that save fails.
    bool IncreaseRemoveAdsDuration(TimeSpan span);
    bool IsRemoveAdsActive() const;
};

}  // namespace tumbra
