#pragma once

#include <string>

namespace tumbra::platform {

/// Facts about the device that the game runs on, and the door to its other apps.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The English name of the user's language: "English", "ChineseSimplified", "Arabic".
    virtual std::string Language() const = 0;
    /// May be asked from any thread.
    virtual bool IsOnline() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace tumbra::platform
