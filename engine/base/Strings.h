#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tumbra {

std::string_view Trim(std::string_view text);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Replaces from left to right, without overlap. An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes only the letters a to z.
std::string ToUpper(std::string_view text);

/// The number that the whole text spells, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map that can be searched by a `string_view`.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace tumbra
