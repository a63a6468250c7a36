/*
 * Sorts characters by script through fixed code ranges, and decides from two neighbours alone
 * whether a line may break between them.
 */
#include "engine/text/Scripts.h"

#include <string_view>

namespace tumbra {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）》」』】”’…～％,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘(";

bool IsBetween(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

bool IsArabic(char32_t character) {
    return IsBetween(character, 0x0600, 0x06ff) || IsBetween(character, 0x0750, 0x077f) ||
           IsBetween(character, 0xfb50, 0xfdff) || IsBetween(character, 0xfe70, 0xfefc);
}

bool IsChinese(char32_t character) {
    return IsBetween(character, 0x2e80, 0x9fff) || IsBetween(character, 0xf900, 0xfaff) ||
           IsBetween(character, 0xff00, 0xffef);
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The bans come first and so win over the permissions below. A space stays on the line it
    // ends, and the break comes after it.
    if (IsSpace(after) || IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
    // "well-known" may break after its hyphen, but "3-4" may not, as a digit follows.
    const bool followsHyphen = before == U'-' && IsBetween(after, U'a', U'z');
    return IsSpace(before) || followsHyphen || IsChinese(before) || IsChinese(after);
}

}  // namespace tumbra
