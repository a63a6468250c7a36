/*
 * Splits text into trimmed keys and values, held in a map that Get searches without changing it.
 */
#include "platform/Configuration.h"

#include <sstream>
#include <stdexcept>

namespace tumbra::platform {
namespace {

std::string WithoutBlanks(const std::string& text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A non-blank at the start guarantees one at the end, so the length cannot underflow: " a b "
    // has them at 1 and 3, giving "a b".
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

KeyValues ParseKeyValues(std::string_view text) {
    KeyValues values;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.starts_with('#')) continue;
        // Splitting at the first equals sign leaves later ones in the value: "k = a=b" stores
        // "a=b". A repeated key keeps its last value.
        values[WithoutBlanks(line.substr(0, equals))] = WithoutBlanks(line.substr(equals + 1));
    }
    return values;
}

const std::string& Configuration::Get(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) throw std::out_of_range("the configuration has no " + std::string(key));
    return entry->second;
}

}  // namespace tumbra::platform
