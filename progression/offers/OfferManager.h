#pragma once

#include "progression/offers/OfferCycle.h"

namespace tumbra {

/// Keeps the timed-offer cycle in the profile. It moves only when asked.
class OfferManager {
public:
    OfferManager();
    static OfferManager& SingleInstance();

    /// Advances the cycle, and answers whether an offer runs now.
    bool IsAnyOfferActive();
    /// Advances the cycle to now and saves the profile.
    void CheckOfferState();
    TimeSpan GetTimeIntervalBetweenOffers() const;

    const TimeSpan ts_welcomeOfferDuration;
    const TimeSpan ts_WelcomeOfferMinDistance;
    const TimeSpan ts_WelcomeOfferMinDistance2;
    /// Drawn once a run, between four hours and a little over one hour before the check.
    const TimeSpan ts_NewOfferStartedBack;
    const TimeSpan ts_PeriodicOfferDuration;

private:
    OfferSpans Spans() const;
};

}  // namespace tumbra
