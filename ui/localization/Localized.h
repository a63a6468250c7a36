#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace tumbra {

/// Replaces "{0}", "{1}" and so on by the arguments; "{1:00}" pads with zeros to that many digits. Anything
/// else in braces stays as it is.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> arguments);

/// Turns each backslash-n of a language table into a line break.
std::string WithLineBreaks(std::string_view text);

std::string LocalizedWith(std::string_view key, std::span<const std::string> arguments);

/// The key's text in the current language, ready to show: line breaks made and placeholders filled.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return LocalizedWith(key, std::vector<std::string>{fmt::to_string(args)...});
}

}  // namespace tumbra
