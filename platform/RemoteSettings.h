#pragma once

#include <functional>
#include <string_view>

namespace tumbra::platform {

/// Values that can be changed without a new release.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Asks the service, and calls back in a later frame, whether or not it could be reached.
    virtual void Fetch(std::function<void()> onCompleted) = 0;

    /// The fetched value, or the fallback when there is none of that kind.
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
};

}  // namespace tumbra::platform
