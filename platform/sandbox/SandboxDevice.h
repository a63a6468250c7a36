#pragma once

// What a phone has built in: its connection, its motor and its game service.

#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/SignIn.h"

namespace tumbra::platform {

class Sandbox;

/// The host's device, whose connection the switch "online" can cut.
class SandboxDevice final : public Device {
public:
    SandboxDevice(Sandbox& sandbox, Device& host) : sandbox_(sandbox), host_(host) {}

    std::string UniqueId() const override { return host_.UniqueId(); }
    std::string Model() const override { return host_.Model(); }
    std::string OperatingSystem() const override { return host_.OperatingSystem(); }
    std::string Language() const override { return host_.Language(); }
    bool IsOnline() const override;
    void OpenUrl(const std::string& url) override { host_.OpenUrl(url); }

private:
    Sandbox& sandbox_;
    Device& host_;
};

/// Journal "haptics"; switch "haptics.supported".
class SandboxHaptics final : public Haptics {
public:
    explicit SandboxHaptics(Sandbox& sandbox) : sandbox_(sandbox) {}

    bool IsSupported() const override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void Trigger(Haptic pulse) override;

private:
    Sandbox& sandbox_;
    bool enabled_ = true;
};

/// Journal and switches "signin"; "signin.placeholder" plays a device without a game service.
class SandboxSignIn final : public SignIn {
public:
    explicit SandboxSignIn(Sandbox& sandbox) : sandbox_(sandbox) {}

    LocalUser User() const override { return user_; }
    void Authenticate(std::function<void(bool)> answer) override;

private:
    Sandbox& sandbox_;
    LocalUser user_;
};

}  // namespace tumbra::platform
