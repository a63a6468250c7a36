/*
 * Writes a sync request as one JSON text. The request brings the ids, the time and the force flag;
 * device, configuration, profile and boosters are looked up during the call, so two calls on one
 * request can differ.
 */
#include "services/sync/SyncData.h"

#include <nlohmann/json.hpp>

#include "core/files/RecordJson.h"
#include "core/state/GameData.h"
#include "core/util/DeviceIDManager.h"
#include "platform/Configuration.h"

namespace tumbra {
namespace {

using Json = nlohmann::ordered_json;

// An unknown id becomes null, so its key stays in the record and differs from an empty text.
Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}  // namespace

std::string SyncData::ToJson() const {
    const auto& configuration = Service<platform::Configuration>();
    const auto& device = Service<platform::Device>();
    const GameData& game = GameData::SingleInstance();
    // Pairs that begin with a string make a JSON object, and the ordered type writes the keys in
    // the order given here.
    const Json record = {
        {"force", force},
        {"deviceId", DeviceIDManager::GetDeviceID()},
        {"engineDeviceId", device.UniqueId()},
        {"qxaDeviceId", OrNull(ids.qxaDeviceId)},
        {"qxaDistinctId", OrNull(ids.qxaDistinctId)},
        {"bundle", configuration.Get("app.id")},
        {"version", configuration.Get("app.version")},
        {"platform", configuration.Get("app.platform")},
        {"device", device.Model()},
        {"os", device.OperatingSystem()},
        {"socialId", socialId},
        {"socialName", socialName},
        {"umId", OrNull(ids.umId)},
        {"umName", OrNull(ids.umName)},
        {"fbId", OrNull(ids.fbId)},
        {"timeUtc", ToText(timeUtc) + 'Z'},
        {"userPrefs", tumbra::ToJson(game.CurrentUserPref)},
        {"boosters", tumbra::ToJson(game.CurrentGameBoosters)},
    };
    // Gives one line without indentation. Invalid UTF-8, as in a broken name, is replaced; the
    // default handler would throw and lose the record.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tumbra
