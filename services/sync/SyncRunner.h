#pragma once

#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "services/sync/SyncData.h"

namespace tumbra {

struct GameBoosters;
struct UserPref;

/// Signs the player in to the device's game service, and lets the newest request for a snapshot through once
/// that has answered and the device is online. A snapshot is neither stored nor sent.
class SyncRunner : public Component {
public:
    /// Real seconds between two runs that are not important.
    static constexpr double kSpacing = 300;

    /// Replaces the waiting request. The two marks last until the next run.
    void RunSync(SyncData data, bool runNow, bool force);

    /// Swaps in other data without saving them, and builds the screen anew.
    void useCloudData(UserPref userPrefs, GameBoosters boosters);

    /// Posts the text in its envelope to the test address, and logs the reply.
    void test(std::string content);

    /// Gives the JSON text of each run.
    Signal<const std::string&> OnSnapshot;

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnSignInAnswer(bool success);
    Routine Exchange(std::string content);

    std::optional<SyncData> pendingRequest_;
    double lastSyncTime_ = 0;
    bool isImportant_ = false;
    bool isForce_ = false;
    bool socialGot_ = false;
    bool socialCalled_ = false;
};

/// Notes in the profile that the player is signed in, and marks the high score as sent. Errors are logged.
/// `skipped` opens the log line for a score that is not marked.
void OnPlayerConnectedSaveThisState(std::string_view skipped = "Could not submit");

}  // namespace tumbra
