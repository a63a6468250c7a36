#pragma once

#include <map>
#include <string>

#include "platform/Notifications.h"

namespace tumbra::platform {

class Clock;
class Sandbox;

/// Shows nothing, but keeps what is pending in a file, a line of JSON for each notification.
class SandboxNotifications final : public Notifications {
public:
    static constexpr const char* kFile = "notifications.jsonl";

    SandboxNotifications(Sandbox& sandbox, const Clock& clock);

    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    void SaveSoon();

    Sandbox& sandbox_;
    const Clock& clock_;
    std::map<int, std::string> lines_;  ///< By id.
    bool isSaveDue_ = false;
};

}  // namespace tumbra::platform
