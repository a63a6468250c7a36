/*
 * Keeps pending notifications in memory as finished lines of JSON and mirrors them to a file. The
 * constructor reads back the lines still ahead of the clock; Schedule and CancelAll change the map
 * and then ask SaveSoon for a write. Each write holds the whole map, so the file never needs
 * patching.
 */
#include "platform/sandbox/SandboxNotifications.h"

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {

SandboxNotifications::SandboxNotifications(Sandbox& sandbox, const Clock& clock)
    : sandbox_(sandbox), clock_(clock) {
    const std::string now = ToText(clock_.Now());
    std::istringstream file(sandbox_.Load(kFile));
    for (std::string line; std::getline(file, line);) {
        // With exceptions off, a damaged line parses to a discarded value, fails is_object and is
        // skipped.
        auto entry = nlohmann::json::parse(line, nullptr, false);
        // What fell due while the game was closed counts as delivered. These dates sort as texts.
        if (entry.is_object() && entry["id"].is_number_integer() && entry["due"] > now) {
            lines_[entry["id"].get<int>()] = line;
        }
    }
}

void SandboxNotifications::Schedule(const Notification& notification) {
    // The id is the key, so scheduling it again replaces the earlier line. The due time is
    // absolute, which lets a later run judge it without knowing when it was set.
    lines_[notification.id] = ToJson(EventParams{{"id", notification.id},
                                                 {"due", ToText(clock_.Now() + notification.delay)},
                                                 {"delay", static_cast<int>(notification.delay.count())},
                                                 {"title", notification.title},
                                                 {"message", notification.message},
                                                 {"sound", notification.sound},
                                                 {"vibration", notification.vibration},
                                                 {"light", notification.light},
                                                 {"smallIcon", notification.smallIcon},
                                                 {"largeIcon", notification.largeIcon}});
    SaveSoon();
}

void SandboxNotifications::CancelAll() {
    lines_.clear();
    SaveSoon();
}

/// A whole set is scheduled within one frame, and costs one write.
void SandboxNotifications::SaveSoon() {
    // Only the first call finds false and queues a write: CancelAll and five Schedule calls in a
    // row make one. The text is built when the write runs, so it holds them all.
    if (std::exchange(isSaveDue_, true)) return;
    sandbox_.Later(0, [this] {
        isSaveDue_ = false;
        std::string text;
        for (const auto& [id, line] : lines_) {
            text += line + '\n';
        }
        sandbox_.Save(kFile, text);
    });
}

}  // namespace tumbra::platform
