/*
 * Builds the text to show from a key and its arguments. `LocalizedWith` looks the text up, turns
 * written line breaks into real ones and fills the placeholders last, so an argument that contains
 * a backslash and an "n" keeps them.
 */
#include "ui/localization/Localized.h"

#include <optional>

#include "engine/base/Strings.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {
namespace {

/// The value of what stands between a pair of braces, when that is a placeholder with an argument.
std::optional<std::string> ValueOf(std::string_view placeholder, std::span<const std::string> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    // The characters after the colon are only counted, as the least width: `{0:00}` turns "7" into
    // "07". A value that isn't a whole number is never padded.
    const std::size_t digits = colon == std::string_view::npos ? 1 : placeholder.size() - colon - 1;
    const std::string& value = arguments[static_cast<std::size_t>(*index)];
    return ParseInt(value) && value.size() < digits ? std::string(digits - value.size(), '0') + value : value;
}

}  // namespace

std::string FillPlaceholders(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        const auto value =
            close == std::string_view::npos ? std::nullopt : ValueOf(format.substr(1, close - 1), arguments);
        // Without a value just one character is copied and the scan goes on behind it, so braces
        // that hold no valid placeholder stay as text, and `{{0}` with "A" gives "{A". Inserted
        // values aren't scanned again.
        text += value ? *value : format.substr(0, 1);
        format.remove_prefix(value ? close + 1 : 1);
    }
    return text;
}

std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

std::string LocalizedWith(std::string_view key, std::span<const std::string> arguments) {
    return FillPlaceholders(WithLineBreaks(LocalizationService::Instance().GetTextByKey(key)), arguments);
}

}  // namespace tumbra
