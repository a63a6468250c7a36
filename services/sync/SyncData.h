#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace tumbra {

/// The names by which other services know the player, as far as they have told them.
struct PlayerIds {
    std::optional<std::string> qxaDeviceId;
    std::optional<std::string> qxaDistinctId;
    std::optional<std::string> umId;
    std::optional<std::string> umName;
    std::optional<std::string> fbId;
};

/// A request for a snapshot. The device's facts, the profile and the boosters are read when it is run.
struct SyncData {
    /// The whole record, with the player's data as they are now.
    std::string ToJson() const;

    PlayerIds ids;
    DateTime timeUtc;
    bool force = false;
    std::string socialId;
    std::string socialName;
};

}  // namespace tumbra
