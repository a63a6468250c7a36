#pragma once

#include <string>

namespace tumbra::platform {

/// The social network's answer to a login.
struct LoginResult {
    std::string error;
    bool cancelled = false;
    /// Holds the access token, so it is never logged or shown.
    std::string rawResult;
};

}  // namespace tumbra::platform
