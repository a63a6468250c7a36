/*
 * Reads settings from the sandbox's switches, but gives callers their fallback until a fetch has
 * reached the service. Fetch sets the flag that both getters check.
 */
#include "platform/sandbox/SandboxRemoteSettings.h"

#include <charconv>

#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {
namespace {

std::string SwitchOf(std::string_view key) {
    return "remote." + std::string(key);
}

}  // namespace

void SandboxRemoteSettings::Fetch(std::function<void()> onCompleted) {
    sandbox_.AnswerLater("remote", [this, onCompleted = std::move(onCompleted)] {
        // Once set it stays set, so a later failed fetch keeps the settings. onCompleted runs
        // either way.
        fetched_ = fetched_ || sandbox_.Reaches("remote");
        onCompleted();
    });
}

int SandboxRemoteSettings::GetInt(std::string_view key, int fallback) const {
    const std::string text = fetched_ ? sandbox_.Get(SwitchOf(key)) : "";
    int value = fallback;
    // Text that does not start with a number leaves the fallback in place; "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool SandboxRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return fetched_ ? sandbox_.IsOn(SwitchOf(key), fallback) : fallback;
}

}  // namespace tumbra::platform
