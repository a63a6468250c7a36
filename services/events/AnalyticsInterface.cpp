/*
 * Turns two property lists into one JSON object for the log line that the Android back end writes
 * for an event, while the iOS back end logs its start.
 */
#include "services/events/AnalyticsInterface.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace tumbra {

void QxAndroidAnalytics::track(const std::string& eventName, const Properties& properties,
                               const Properties& more) {
    if (properties.empty() && more.empty()) return;
    Log::Info("QxAndroidAnalytics-track:{} {}", eventName, QxAUtils::DictionaryToJson(properties, more));
}

void QxIOSAnalytics::init(const std::string& appId, const std::string& serverURL) {
    Log::Info("init appId:{} serverURL:{}", appId, serverURL);
}

std::string QxAUtils::DictionaryToJson(const platform::EventParams& properties,
                                       const platform::EventParams& plainProperties) {
    std::vector<std::string> members;
    for (const auto& [key, value] : properties) {
        members.push_back(fmt::format("\"{}\":{}", key, platform::ToJson(value)));
    }
    for (const auto& [key, value] : plainProperties) {
        // Text in the second list goes in as it stands: the text 5 under the key level gives
        // "level":5, where the first list would give "level":"5".
        const std::string* text = std::get_if<std::string>(&value);
        members.push_back(fmt::format("\"{}\":{}", key, text ? *text : platform::ToJson(value)));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace tumbra
