/*
 * Moves the timed-offer cycle in the player's profile forward, by local time. The spans are fixed
 * when the manager is built and go together to AdvanceOfferCycle, which holds the rules, while the
 * profile holds the state. No timer runs here, so the stored state is as fresh as the last
 * CheckOfferState.
 */
#include "progression/offers/OfferManager.h"

#include <chrono>

#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"

namespace tumbra {
namespace {

constexpr int kEarliestBackMinutes = 61;
constexpr int kLatestBackMinutes = 240;

// The result is negative, as it is added to the time of the check: with 90 drawn, an offer found
// due at 12:00 is dated from 10:30 and, at 12 hours long, ends at 22:30.
TimeSpan DrawStartedBack() {
    return -std::chrono::minutes(IdRandom().Int(kEarliestBackMinutes, kLatestBackMinutes + 1));
}

}  // namespace

OfferManager::OfferManager()
    : ts_welcomeOfferDuration(std::chrono::days(3)),
      ts_WelcomeOfferMinDistance(std::chrono::days(2)),
      ts_WelcomeOfferMinDistance2(std::chrono::days(6)),
      ts_NewOfferStartedBack(DrawStartedBack()),
      ts_PeriodicOfferDuration(std::chrono::hours(12)) {}

OfferManager& OfferManager::SingleInstance() {
    return Single<OfferManager>();
}

bool OfferManager::IsAnyOfferActive() {
    // The flag dates from the last check, and the offer may have begun or ended since.
    CheckOfferState();
    return CurrentProfile().WelcomeOfferCountDownStarted;
}

void OfferManager::CheckOfferState() {
    AdvanceOfferCycle(CurrentProfile(), Time::LocalDate(), Spans());
    SaveProfile();
}

TimeSpan OfferManager::GetTimeIntervalBetweenOffers() const {
    return GapBetweenOffers(CurrentProfile(), Spans());
}

OfferSpans OfferManager::Spans() const {
    return {.welcomeOfferDuration = ts_welcomeOfferDuration,
            .minDistance = ts_WelcomeOfferMinDistance,
            .minDistanceLater = ts_WelcomeOfferMinDistance2,
            .newOfferStartedBack = ts_NewOfferStartedBack,
            .periodicOfferDuration = ts_PeriodicOfferDuration};
}

}  // namespace tumbra
