#pragma once

#include <optional>
#include <string>

namespace tumbra::platform {

/// The service that ties an install, and what the player then does, to the campaign that brought it.
class Attribution {
public:
    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    virtual ~Attribution() = default;

    virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue = {}) = 0;
    /// Goes with every later event.
    virtual void AddCallbackParameter(const std::string& key, const std::string& value) = 0;
    /// Empty while the service has given this install none.
    virtual std::string InstallId() const = 0;
};

}  // namespace tumbra::platform
