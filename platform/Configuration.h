#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tumbra::platform {

using KeyValues = std::map<std::string, std::string, std::less<>>;

/// Reads lines of "key = value", skipping comments (#) and lines of any other form.
KeyValues ParseKeyValues(std::string_view text);

/// The tokens, ids and addresses of this deployment: the resource "Configuration.ini".
class Configuration {
public:
    static constexpr std::string_view kResource = "Configuration.ini";

    explicit Configuration(std::string_view text) : values_(ParseKeyValues(text)) {}

    /// Throws `std::out_of_range` for a key that the resource lacks.
    const std::string& Get(std::string_view key) const;

private:
    KeyValues values_;
};

}  // namespace tumbra::platform
