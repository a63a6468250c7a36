#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace tumbra {

struct UserPref;

/// The spans of the timed-offer cycle. Only the back-dating of an offer that starts late differs between
/// runs.
struct OfferSpans {
    TimeSpan welcomeOfferDuration;
    /// The gap after an offer while the offer number is at most 3, and the one after that.
    TimeSpan minDistance;
    TimeSpan minDistanceLater;
    /// Negative: how long before the check a late offer is said to have begun.
    TimeSpan newOfferStartedBack;
    TimeSpan periodicOfferDuration;
};

inline constexpr std::string_view kNoOffer = "None";
inline constexpr std::string_view kWelcomeOffer = "WelcomeOffer";
inline constexpr std::string_view kLongTimeOffer = "LongTimeOffer";

/// Brings the profile's offer fields up to `now`: starts the welcome offer on the first check, gives a
/// scheduled offer its pack once it has begun, and schedules or starts the next one when an offer is over.
void AdvanceOfferCycle(UserPref& profile, DateTime now, const OfferSpans& spans);

/// The gap that follows the current offer.
TimeSpan GapBetweenOffers(const UserPref& profile, const OfferSpans& spans);

/// The welcome offer sells the small pack; every other offer the medium one.
bool OffersSmallPack(std::string_view activeOfferPack);

}  // namespace tumbra
