#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "services/events/TrackerNames.h"

namespace tumbra {

namespace platform {
struct Purchase;
}

/// What a product brings the player at this moment.
struct Grant {
    static Grant Of(std::string_view productId);

    bool RemovesAds() const;
    bool IsPiggyBank() const;
    bool IsBundle() const { return boosters > 0; }
    /// False for an unknown product and an empty piggy bank.
    bool IsValid() const { return gems > 0 || RemovesAds(); }

    std::string productId;
    int gems = 0;
    int boosters = 0;  ///< Of each kind.
    TimeSpan adFreeTime{};
};

/// Gives the player all of it and saves. When that cannot be saved it gives nothing, and returns false.
[[nodiscard]] bool SaveGrant(const Grant& grant, const std::string& transactionId);

/// Whether the transaction was granted lately: a store that missed its completion delivers it again.
bool WasGranted(std::string_view transactionId);

/// Tells the analytics services of a grant that has just been saved. Never throws.
void ReportGrant(const Grant& grant, const platform::Purchase& purchase, TrackerNames::PiggyBankUI place);

}  // namespace tumbra
