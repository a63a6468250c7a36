#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "services/sync/SyncData.h"

namespace tumbra {

class SyncRunner;

/// Asks its runner for a snapshot of the player's data after every save and every new id. Main thread only.
class SyncManager {
public:
    static SyncManager& instance();
    void OnFirstUse();

    /// The player's files have been read. Until then nothing is counted or asked for.
    void OnDataInit();
    /// Counts the save in the profile, so it comes before the file is written.
    void OnDataSave(bool syncNow);

    void OnDeviceId(std::string deviceId, std::string distinctId);
    void OnFacebookId(std::string facebookId);
    void OnUmId(std::string umId, std::string umName);

    void Sync(bool important);

    Handle<SyncRunner> runner;

private:
    bool dataLoaded_ = false;
    PlayerIds ids_;
};

}  // namespace tumbra
