/*
 * Passes named events and profile values to whoever listens to `OnHandedOver`, and shares the
 * device's ids with the attribution and sync services. The first component created becomes the
 * shared one that `Qx` returns. `init` needs `mAnalytics` to be set beforehand, and it also starts
 * the routine that polls for the attribution id. `track` and `user_set` work without a back end,
 * since they only emit the signal.
 */
#include "services/events/QxAnalytics.h"

#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Describer.h"
#include "platform/Attribution.h"
#include "platform/Configuration.h"
#include "services/sync/SyncManager.h"

namespace tumbra {
namespace {

constexpr float kAttributionPollSeconds = 10;
constexpr std::chrono::hours kBeijingOffset(8);
// Reported as `abtest1` when the profile does not use the new algorithm, in place of its base
// coefficient.
constexpr int kNoTestGroup = -10000;
constexpr const char* kFirstActive = "first_active";

struct LiveFacade {
    Handle<QxAnalytics> facade;
};

std::string EventTime(DateTime time) {
    // Dividing by one millisecond gives a plain count, and the remainder keeps the part below a
    // second: 12,345 ms leaves 345. The padding to three digits turns 7 into "007", so that ".007"
    // is not read as ".7".
    const auto milliseconds = time.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
    return fmt::format("{}.{:03}", ToText(time, ' '), milliseconds);
}

}  // namespace

TUMBRA_COMPONENT(QxAnalytics);

Handle<QxAnalytics> QxAnalytics::Qx() {
    return Single<LiveFacade>().facade;
}

void QxAnalytics::OnCreate() {
    // A later instance stops here, so it neither replaces the shared one nor is kept across scenes
    // by this method.
    if (Qx()) return;
    Single<LiveFacade>().facade = this;
    Owner().KeepAcrossScenes();
}

void QxAnalytics::init(const std::string& appId, const std::string& serverURL) {
    if (!mAnalytics) return;
    mAnalytics->init(appId, serverURL);
    const std::string deviceId = mAnalytics->getDeviceID();
    const std::string distinctId = mAnalytics->getDistinctID();
    Service<platform::Attribution>().AddCallbackParameter("qxa_device_id", deviceId);
    Service<platform::Attribution>().AddCallbackParameter("qxa_distinct_id", distinctId);
    Log::Info("##### QXA_DEVICE_ID = {}", deviceId);
    Log::Info("##### QXA_DISTINCT_ID = {}", distinctId);
    attribution();
    SyncManager::instance().OnDeviceId(deviceId, distinctId);
    // The key's presence is the mark, not its value, so storing 0 is enough to keep the event from
    // being sent again at the next start.
    if (StoredSettings::HasKey(kFirstActive)) return;
    StoredSettings::SetInt(kFirstActive, 0);
    track(kFirstActive);
}

void QxAnalytics::track(const std::string& eventName, const Properties& properties, const Properties& more) {
    OnHandedOver.Emit(eventName, properties, more);
}

void QxAnalytics::user_set(const Properties& properties, const Properties& more) {
    OnHandedOver.Emit("user_set", properties, more);
}

void QxAnalytics::clearSuperProperties() {
    if (mAnalytics) mAnalytics->clearSuperProperties();
}

void QxAnalytics::attribution() {
    StartRoutine(AwaitAttributionId());
}

Routine QxAnalytics::AwaitAttributionId() {
    while (adid.empty()) {
        // The wait comes before the question, so a missing id is asked for after ten seconds at
        // the earliest. An id that is already known ends the routine at once.
        co_await Seconds(kAttributionPollSeconds);
        adid = Service<platform::Attribution>().InstallId();
    }
    Log::Info("got adid:{}", adid);
}

void QxAnalytics::attributionChangedDelegate(const std::string& installId, const std::string& network) {
    Log::Info("Attribution changed");
    Log::Info("adid:{}network:{}", installId, network);
    if (!installId.empty()) adid = installId;
    if (!network.empty()) networkName = network;
}

void QxAnalytics::setDateTime(Properties& properties) {
    const std::string utc = EventTime(Time::UtcDate());
    // The offset is added before formatting, so the date rolls over too: 20:30 UTC on the 1st
    // becomes 04:30 on the 2nd.
    const std::string beijing = EventTime(Time::UtcDate() + kBeijingOffset);
    const UserPref& profile = CurrentProfile();
    // Appends behind the caller's own entries and replaces none, so a second call on the same list
    // would add a second set.
    properties.insert(properties.end(),
                      {{"event_time_utc", utc},
                       {"event_time_beijing", beijing},
                       {"bundle", Service<platform::Configuration>().Get("app.id")},
                       {"guid", IdRandom().Guid()},
                       {"abtest1", profile.UseNewAlgorithm ? profile.BaseCoefficient : kNoTestGroup}});
    Log::Info("event_time_utc:{} {}", utc, beijing);
}

}  // namespace tumbra
