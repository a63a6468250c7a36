/*
 * Decides for the loader whether to ask for consent, whether to ask for a rating, and which
 * addresses may be opened. The functions judge by their arguments alone and change nothing; the
 * loader supplies the time and saves when it last asked.
 */
#include "ui/loader/LoaderRules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/state/UserPref.h"

namespace tumbra {
namespace {

constexpr int kGamesBeforeAsking = 2;

constexpr double kRecordPauseMinutes = 30;
constexpr double kRecordFreshMinutes = 1;
constexpr int kRecordScoreAbove = 400;

constexpr double kRegularPauseHours = 6;
constexpr int kRegularLeastScore = 100;

bool IsRegularPlayer(const UserPref& profile) {
    return profile.Count_HomeScreenLoad > 1 && profile.Count_TotalGameStart > 3 &&
           profile.Count_TotalGameEnd > 1 && profile.UserHighScore >= kRegularLeastScore;
}

}  // namespace

bool NeedsConsent(const UserPref& profile) {
    return profile.isGDPRArea == 1 && profile.consentGiven == -1;
}

bool IsRatePromptDue(const UserPref& profile, int gamesThisRun, DateTime now) {
    // A count of 2 still refuses; 3 is the first that passes.
    if (!profile.RateAskingAllowed || gamesThisRun <= kGamesBeforeAsking) return false;
    const TimeSpan sinceAsked = now - profile.RateAppLastShowed;
    // A best score of 401 beaten 40 seconds ago, with the last prompt 31 minutes back, makes the
    // prompt due; a score of 400 never counts as a fresh record.
    const bool freshRecord = profile.UserHighScore > kRecordScoreAbove &&
                             TotalMinutes(now - profile.UserHighScoreLastBeaten) < kRecordFreshMinutes;
    return (freshRecord && TotalMinutes(sinceAsked) > kRecordPauseMinutes) ||
           (IsRegularPlayer(profile) && TotalHours(sinceAsked) >= kRegularPauseHours);
}

bool IsWebOrStoreAddress(std::string_view address) {
    constexpr std::array<std::string_view, 4> kSchemes{"https://", "http://", "market://", "itms-apps://"};
    // Schemes match by exact case, and a single blank or control character anywhere refuses the
    // whole address.
    return std::ranges::any_of(kSchemes,
                               [&](std::string_view scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; });
}

}  // namespace tumbra
