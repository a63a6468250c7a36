#pragma once

#include <functional>
#include <string>

namespace tumbra::platform {

struct LocalUser {
    /// The stand-in that a device without a game service reports, even as signed in.
    static LocalUser Placeholder() { return {"1000", "Guest", true}; }
    bool IsPlaceholder() const { return id == Placeholder().id && name == Placeholder().name; }
    std::string State() const { return authenticated ? "Online" : "Offline"; }

    std::string id;
    std::string name;
    bool authenticated = false;
};

/// The sign-in of the device's own game service.
class SignIn {
public:
    virtual ~SignIn() = default;

    virtual LocalUser User() const = 0;
    /// Answers in a later frame.
    virtual void Authenticate(std::function<void(bool success)> answer) = 0;
};

}  // namespace tumbra::platform
