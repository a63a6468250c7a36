/*
 * Cuts, rewrites and parses text by fixed ASCII rules, whatever the locale. Pieces come back as
 * views into the caller's text, which must outlive them; rewritten text is a new string.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

namespace tumbra {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Trailing characters fail like no number at all: "12px" stops at the p and gives nothing.
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        // After the last piece end is the size, so start passes it and the loop ends.
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        // Inserted text is not searched again, so replacing "a" with "aa" comes to an end.
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace tumbra
