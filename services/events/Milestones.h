#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tumbra {

/// Reports the player's loyalty milestones, each once. It stands on the home screen, where the services have
/// had time to start.
class Kov_LogEventController : public Component {
public:
    /// Goes to the social network and the milestone analytics, as far as they are ready; never retried.
    /// False when neither was ready, so that nothing went out.
    static bool LogEvent(const std::string& v, const std::string& value);
    /// Notes the install date, or reports the whole weeks since then, up to four. A week is marked as
    /// reported only once it went out, so a later start sends one that found no service ready.
    static void LogEventInstalledDay();
    static void LogEventPlayGame();

    static int Get(std::string_view key);
    static void Set(std::string_view key, int value);

private:
    void OnStart() override { LogEventInstalledDay(); }
};

/// Starts the milestone analytics.
class Kov_AnalyticsSetup : public Component {
public:
    /// Whether the service can be used. Any thread may ask.
    static bool init();
    static void analysticEvent(std::string_view text);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tumbra
