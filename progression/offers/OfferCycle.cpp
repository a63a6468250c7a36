#include "progression/offers/OfferCycle.h"

#include "core/state/UserPref.h"

namespace tumbra {
namespace {

bool HasNoPack(const std::string& pack) {
    return pack.empty() || pack == kNoOffer;
}

/// A scheduled offer that a check falls into takes its pack and, after the welcome offers, a new number.
void GivePackToBegunOffer(UserPref& profile) {
    if (profile.WelcomeOfferPackNo < 2) {
        profile.ActiveOfferPack = kWelcomeOffer;
        profile.WelcomeOfferPackNo = 1;
        return;
    }
    ++profile.WelcomeOfferPackNo;
    profile.ActiveOfferPack = kLongTimeOffer;
}

void ScheduleNextOffer(UserPref& profile, DateTime now, const OfferSpans& spans) {
    profile.WelcomeOfferCountDownStarted = false;
    profile.ActiveOfferPack = kNoOffer;
    const TimeSpan gap = GapBetweenOffers(profile, spans);
    if (now - profile.WelcomeOfferEndDate >= gap) {
        profile.WelcomeOfferStartDate = now + spans.newOfferStartedBack;
        ++profile.WelcomeOfferPackNo;
        profile.ActiveOfferPack = kLongTimeOffer;
    } else {
        profile.WelcomeOfferStartDate = profile.WelcomeOfferEndDate + gap;
    }
    profile.WelcomeOfferEndDate = profile.WelcomeOfferStartDate + spans.periodicOfferDuration;
}

}  // namespace

void AdvanceOfferCycle(UserPref& profile, DateTime now, const OfferSpans& spans) {
    if (profile.WelcomeOfferStartDate == DateTime{}) {
        profile.ActiveOfferPack = kWelcomeOffer;
        profile.WelcomeOfferStartDate = now;
        profile.WelcomeOfferEndDate = now + spans.welcomeOfferDuration;
        profile.WelcomeOfferCountDownStarted = true;
        profile.WelcomeOfferPackNo = 1;
    }
    if (profile.WelcomeOfferEndDate == DateTime{})
        profile.WelcomeOfferEndDate = profile.WelcomeOfferStartDate + spans.welcomeOfferDuration;

    if (profile.WelcomeOfferEndDate > now) {
        if (profile.WelcomeOfferStartDate <= now && HasNoPack(profile.ActiveOfferPack))
            GivePackToBegunOffer(profile);
    } else if (profile.WelcomeOfferEndDate < now) {
        ScheduleNextOffer(profile, now, spans);
    }

    // The clock is read once, so an offer that begins exactly now has begun: the one that the first check
    // starts runs, and a scheduled one takes its pack above.
    const bool running = profile.WelcomeOfferEndDate > now && profile.WelcomeOfferStartDate <= now;
    profile.WelcomeOfferCountDownStarted = running;
    if (running && HasNoPack(profile.ActiveOfferPack)) profile.ActiveOfferPack = kLongTimeOffer;
}

TimeSpan GapBetweenOffers(const UserPref& profile, const OfferSpans& spans) {
    return profile.WelcomeOfferPackNo > 3 ? spans.minDistanceLater : spans.minDistance;
}

bool OffersSmallPack(std::string_view activeOfferPack) {
    return activeOfferPack == kWelcomeOffer;
}

}  // namespace tumbra
