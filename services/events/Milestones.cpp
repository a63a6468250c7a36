/*
 * Watches two kinds of milestone, whole weeks since install and numbers of games played, and
 * reports those reached through LogEvent. Install date, week markers and the lifetime game count
 * live in the stored settings, while the games of this run and the readiness of the analytics live
 * in one shared MilestoneState. Kov_AnalyticsSetup checks the service's dependencies at its start,
 * and until that check succeeds LogEvent leaves the analytics out.
 */
#include "services/events/Milestones.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Describer.h"
#include "platform/Analytics.h"
#include "platform/AppEvents.h"
#include "shop/ads/Kov_AdsManage.h"

namespace tumbra {
namespace {

using platform::MilestoneAnalytics;

constexpr std::string_view kInstallDate = "INSTALLDATE";
// Both the storage key of the lifetime count and the prefix of its events, so a changed text would
// also start the count again from nothing.
constexpr std::string_view kGamesPlayed = "Total_played_game_";
constexpr int kInstallDays[] = {7, 14, 21, 28};
// This list and the next must stay sorted in ascending order, because ReportCount searches them by
// halves.
constexpr int kLifetimeGames[] = {25, 50, 75, 100, 150, 200, 300, 500, 750, 1000};
constexpr int kGamesInOneRun[] = {3, 6, 9, 12, 15, 20};
constexpr double kProgressPercent = 0.4f;

struct MilestoneState {
    Handle<Kov_AnalyticsSetup> setup;
    std::atomic<bool> available = false;
    int gamesInThisRun = 0;
};

/// Nothing when it is missing or no date.
std::optional<DateTime> StoredInstallDate() {
    const std::string text = StoredSettings::GetString(kInstallDate);
    const char* end = text.data() + text.size();
    // Stays -1 when no number can be read or it overflows, since from_chars then leaves it
    // untouched. That also rejects an empty text, where the end pointer alone would look right.
    TimeSpan::rep ticks = -1;
    if (std::from_chars(text.data(), end, ticks).ptr != end || ticks < 0) return std::nullopt;
    const DateTime date{TimeSpan(ticks)};
    return date < ToDateTime({.year = 10000}) ? std::optional(date) : std::nullopt;
}

void ReportCount(std::string_view prefix, int count, std::span<const int> milestones) {
    // Only an exact match reports: game 25 sends Total_played_game_25, game 26 sends nothing.
    if (std::ranges::binary_search(milestones, count)) {
        Kov_LogEventController::LogEvent(fmt::format("{}{}", prefix, count), "");
    }
}

}  // namespace

TUMBRA_COMPONENT(Kov_LogEventController);
TUMBRA_COMPONENT(Kov_AnalyticsSetup);

bool Kov_LogEventController::LogEvent(const std::string& v, const std::string& value) {
    // A development build's log stands in for both services.
    if (Kov_AdsManage::IsTest()) {
        Log::Info("Ads: [LOG-TEST] {}{}", v, value);
        return true;
    }
    Log::Info("Ads: [LOG] ");
    platform::AppEvents& social = Service<platform::AppEvents>();
    const bool toSocial = social.IsInitialized();
    if (toSocial) social.LogAppEvent(v + value);
    const bool toAnalytics = Kov_AnalyticsSetup::init();
    if (toAnalytics) {
        Service<MilestoneAnalytics>().LogEvent("custom_progress_event", {{"percent", kProgressPercent}});
    }
    return toSocial || toAnalytics;
}

void Kov_LogEventController::LogEventInstalledDay() {
    const DateTime now = Time::LocalDate();
    const std::optional<DateTime> installed = StoredInstallDate();
    // The first run only stores the date. A stored text that is no date is replaced in the same
    // way, which starts the weeks anew.
    if (!installed)
        return StoredSettings::SetString(kInstallDate, std::to_string(now.time_since_epoch().count()));
    for (const int days : kInstallDays) {
        const std::string marker = fmt::format("DAY_{}", days);
        // Goes on to the other weeks instead of stopping, so a player who first returns after 15
        // days gets the reports for 7 and 14 days together.
        if (now - *installed < std::chrono::days(days) || StoredSettings::HasKey(marker)) continue;
        if (LogEvent(fmt::format("Install {} days", days), "")) Set(marker, 1);
    }
}

void Kov_LogEventController::LogEventPlayGame() {
    Set(kGamesPlayed, Get(kGamesPlayed) + 1);
    ReportCount(kGamesPlayed, Get(kGamesPlayed), kLifetimeGames);
    ReportCount("Played_game_per_one_", ++Single<MilestoneState>().gamesInThisRun, kGamesInOneRun);
}

int Kov_LogEventController::Get(std::string_view key) {
    return StoredSettings::GetInt(key);
}

void Kov_LogEventController::Set(std::string_view key, int value) {
    StoredSettings::SetInt(key, value);
}

bool Kov_AnalyticsSetup::init() {
    return Single<MilestoneState>().available;
}

void Kov_AnalyticsSetup::analysticEvent(std::string_view text) {
    if (init()) Service<MilestoneAnalytics>().LogEvent(text);
}

void Kov_AnalyticsSetup::OnCreate() {
    Handle<Kov_AnalyticsSetup>& setup = Single<MilestoneState>().setup;
    // The first component stays the registered one; a second removes itself.
    if (setup) return Owner().DestroyNow();
    setup = this;
}

void Kov_AnalyticsSetup::OnStart() {
    Log::Info("Checking the dependencies of the milestone analytics");
    Service<MilestoneAnalytics>().CheckDependencies([](std::string_view status) {
        Log::Error("Dependencies of the milestone analytics: {}", status);
        // The callback touches only the shared state, not this component, so it does not depend on
        // the component still being there. The flag is atomic because init may be asked from any
        // thread.
        if (status == MilestoneAnalytics::kAvailable) Single<MilestoneState>().available = true;
    });
}

}  // namespace tumbra
