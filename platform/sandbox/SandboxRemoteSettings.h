#pragma once

#include "platform/RemoteSettings.h"

namespace tumbra::platform {

class Sandbox;

/// Serves the switch "remote.<KEY>" as the setting KEY, once a fetch has got through. Switches "remote".
class SandboxRemoteSettings final : public RemoteSettings {
public:
    explicit SandboxRemoteSettings(Sandbox& sandbox) : sandbox_(sandbox) {}

    void Fetch(std::function<void()> onCompleted) override;
    int GetInt(std::string_view key, int fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;

private:
    Sandbox& sandbox_;
    bool fetched_ = false;
};

}  // namespace tumbra::platform
