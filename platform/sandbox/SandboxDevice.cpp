/*
 * Puts switches and journals in front of the connection, the haptics and the sign-in of a device.
 */
#include "platform/sandbox/SandboxDevice.h"

#include <array>

#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {

bool SandboxDevice::IsOnline() const {
    // The sandbox asks its own device in turn, so it must be built on the host and not on this
    // object, or the two would call each other endlessly.
    return sandbox_.IsOnline();
}

bool SandboxHaptics::IsSupported() const {
    return sandbox_.IsOn("haptics.supported", true);
}

void SandboxHaptics::Trigger(Haptic pulse) {
    // Indexed by the value of Haptic, so the order must match that enum.
    constexpr std::array kNames = {"Selection", "Success", "Light", "Medium", "Heavy", "Vibrate"};
    if (enabled_ && IsSupported()) sandbox_.Record("haptics", kNames.at(static_cast<std::size_t>(pulse)));
}

void SandboxSignIn::Authenticate(std::function<void(bool)> answer) {
    sandbox_.AnswerLater("signin", [this, answer = std::move(answer)] {
        // Comes first, so the placeholder works offline too.
        if (sandbox_.IsOn("signin.placeholder")) {
            user_ = LocalUser::Placeholder();
        } else if (sandbox_.Reaches("signin")) {
            user_ = {.id = "sandbox-player", .name = "Sandy Box", .authenticated = true};
        }
        sandbox_.Record("signin", "authenticate", {{"success", user_.authenticated}});
        answer(user_.authenticated);
    });
}

}  // namespace tumbra::platform
