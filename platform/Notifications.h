#pragma once

#include <chrono>
#include <string>

namespace tumbra::platform {

struct Notification {
    int id = 0;
    std::chrono::seconds delay{0};  ///< From now.
    std::string title;
    std::string message;
    bool sound = false;
    bool vibration = false;
    bool light = false;
    std::string smallIcon;  ///< One of the device's own.
    std::string largeIcon;  ///< A resource of the app.
};

/// The device's local notifications, which it delivers whether or not the game runs.
class Notifications {
public:
    static constexpr const char* kBellIcon = "bell";

    virtual ~Notifications() = default;

    /// Replaces a pending notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace tumbra::platform
