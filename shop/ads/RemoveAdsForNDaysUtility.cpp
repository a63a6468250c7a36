/*
 * Keeps ad-free time as one end moment in the profile, which each added span moves later and the
 * check compares with the local clock.
 */
#include "shop/ads/RemoveAdsForNDaysUtility.h"

#include <algorithm>

#include "core/files/IOManager.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"

namespace tumbra {

RemoveAdsForNDaysUtility& RemoveAdsForNDaysUtility::SingleInstance() {
    return Single<RemoveAdsForNDaysUtility>();
}

bool RemoveAdsForNDaysUtility::IncreaseRemoveAdsDuration(TimeSpan span) {
    DateTime& end = CurrentProfile().RemoveAdsForNDaysEndTime;
    // Extends from the later moment: 3 days added to 2 remaining give 5, and after expiry 3.
    end = std::max(end, Time::LocalDate()) + span;
    return IOManager::SingleInstance().SaveUserPref(CurrentProfile(), false);
}

bool RemoveAdsForNDaysUtility::IsRemoveAdsActive() const {
    return CurrentProfile().RemoveAdsForNDaysEndTime > Time::LocalDate();
}

}  // namespace tumbra
