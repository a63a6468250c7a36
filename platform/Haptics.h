#pragma once

namespace tumbra::platform {

enum class Haptic { Selection, Success, Light, Medium, Heavy, Vibrate };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsEnabled() const = 0;
    /// The player's choice: while it is off, `Trigger` does nothing.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Trigger(Haptic pulse) = 0;
};

}  // namespace tumbra::platform
