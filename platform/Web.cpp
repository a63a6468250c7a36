/*
 * Percent-encodes bytes, one at a time, other than letters, digits, '-' and '_'.
 */
#include "platform/Web.h"

#include <cctype>

#include <fmt/format.h>

namespace tumbra::platform {

// For example, "a b/c" becomes "a%20b%2Fc".
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // `isalnum` is undefined for negative values, which a plain `char` can hold.
        const auto byte = static_cast<unsigned char>(c);
        escaped += std::isalnum(byte) != 0 || c == '-' || c == '_' ? std::string(1, c)
                                                                   : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace tumbra::platform
