#pragma once

#include "platform/Device.h"

namespace tumbra::platform {

class DesktopDevice final : public Device {
public:
    /// Derived from the machine's own id, which it does not give away.
    std::string UniqueId() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    /// From the locale variables. A language that the game does not speak counts as English.
    std::string Language() const override;
    /// The sandbox services need no network.
    bool IsOnline() const override { return true; }
    /// Opens web and mail addresses only, so that a link cannot start a local file.
    void OpenUrl(const std::string& url) override;
};

}  // namespace tumbra::platform
