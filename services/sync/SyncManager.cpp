/*
 * Collects the player's ids and turns loads, saves and new ids into sync requests for the runner.
 * Nothing is sent before OnDataInit; ids that arrive earlier are kept and go out with the next
 * request.
 */
#include "services/sync/SyncManager.h"

#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"
#include "services/sync/RemoteData.h"
#include "services/sync/SyncRunner.h"

namespace tumbra {

SyncManager& SyncManager::instance() {
    return Single<SyncManager>();
}

void SyncManager::OnFirstUse() {
    Object& carrier = Object::Create("SyncManager");
    carrier.KeepAcrossScenes();
    // Only the runner's object is kept across scenes.
    runner = carrier.Add<SyncRunner>();
    Object::Create("RemoteData").Add<RemoteData>();
}

void SyncManager::OnDataInit() {
    // Must precede the call below, which does nothing while the flag is false.
    dataLoaded_ = true;
    Sync(true);
}

void SyncManager::OnDataSave(bool syncNow) {
    // Saves made before the data are loaded are neither counted nor sent.
    if (!dataLoaded_) return;
    ++CurrentProfile().saveCount;
    Sync(syncNow);
}

void SyncManager::OnDeviceId(std::string deviceId, std::string distinctId) {
    ids_.qxaDeviceId = std::move(deviceId);
    ids_.qxaDistinctId = std::move(distinctId);
    Sync(false);
}

void SyncManager::OnFacebookId(std::string facebookId) {
    ids_.fbId = std::move(facebookId);
    Sync(false);
}

void SyncManager::OnUmId(std::string umId, std::string umName) {
    ids_.umId = std::move(umId);
    // Both values are stored before the one request, so it never carries a new id with an old
    // name.
    ids_.umName = std::move(umName);
    Sync(false);
}

void SyncManager::Sync(bool important) {
    // The last saves of a closing app may come after the runner's end.
    if (dataLoaded_ && runner) runner->RunSync({.ids = ids_, .timeUtc = Time::UtcDate()}, important, false);
}

}  // namespace tumbra
