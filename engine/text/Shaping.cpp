#include "engine/text/Shaping.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include <fribidi.h>

#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "engine/text/Scripts.h"

namespace tumbra {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

/// The characters of a paragraph, and the size of each.
struct Characters {
    std::u32string codes;
    std::vector<float> sizes;
};

/// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (take() & 0x3fu);
    }
    return code;
}

/// Takes a size tag off the front of the text, if one stands there, and applies it to the nested sizes.
bool TakeSizeTag(std::string_view& text, std::vector<float>& sizes) {
    constexpr std::string_view kOpen = "<size=";
    if (text.starts_with("</size>")) {
        if (sizes.size() > 1) sizes.pop_back();
    } else {
        if (!text.starts_with(kOpen) || text.find('>') == std::string_view::npos) return false;
        const std::optional<float> size =
            ParseFloat(text.substr(kOpen.size(), text.find('>') - kOpen.size()));
        if (!size || !std::isnormal(*size) || *size < 0) return false;
        sizes.push_back(*size);
    }
    text.remove_prefix(text.find('>') + 1);
    return true;
}

std::vector<Characters> ReadParagraphs(std::string_view text, const TextStyle& style) {
    std::vector<Characters> paragraphs(1);
    std::vector<float> sizes{style.size};
    while (!text.empty()) {
        if (style.richText && TakeSizeTag(text, sizes)) continue;
        const char32_t code = TakeCharacter(text);
        if (code == U'\n') {
            paragraphs.emplace_back();
        } else if (code != U'\r') {
            paragraphs.back().codes.push_back(std::max(code, U' '));
            paragraphs.back().sizes.push_back(sizes.back());
        }
    }
    return paragraphs;
}

/// A plus or minus that opens a number belongs to it, as the digits' own sign: "+15" keeps its sign in front
/// in a text read from right to left, where the bidirectional rules would set it on the number's far side.
/// One between two numbers, or straight after a word, still separates them.
void KeepSignsWithTheirNumbers(std::vector<FriBidiCharType>& types) {
    for (std::size_t i = 0; i + 1 < types.size(); ++i) {
        const bool opens = i == 0 || !(FRIBIDI_IS_LETTER(types[i - 1]) || FRIBIDI_IS_NUMBER(types[i - 1]));
        if (opens && types[i] == FRIBIDI_TYPE_ES && types[i + 1] == FRIBIDI_TYPE_EN)
            types[i] = FRIBIDI_TYPE_EN;
    }
}

std::vector<FriBidiLevel> LevelsOf(const std::u32string& codes, bool rightToLeft) {
    std::vector<FriBidiLevel> levels(codes.size());
    if (!rightToLeft || codes.empty()) return levels;
    const std::vector<FriBidiChar> characters(codes.begin(), codes.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    KeepSignsWithTheirNumbers(types);
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const bool levelled = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                              &direction, levels.data()) != 0 &&
                          fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction,
                                               levels.data(), nullptr, nullptr) != 0;
    if (!levelled) std::ranges::fill(levels, 1);
    return levels;
}

Paragraph ShapeParagraph(const Characters& characters, Weight weight, bool rightToLeft) {
    const auto& [codes, sizes] = characters;
    Fonts& fonts = Single<Fonts>();
    const std::vector<FriBidiLevel> levels = LevelsOf(codes, rightToLeft);

    Paragraph glyphs;
    std::size_t previous = 0;  // Of the glyphs for one character, only the first may start a line.
    for (std::size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
        const Face face = fonts.FaceFor(codes[begin], weight);
        const float size = sizes[begin];
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): bidi levels are small and never negative.
        const int level = levels[begin];
        while (end < codes.size() && sizes[end] == size && levels[end] == level &&
               fonts.FaceFor(codes[end], weight) == face) {
            ++end;
        }
        for (const FontGlyph& glyph : fonts.Shape(face, codes, begin, end, level % 2 != 0)) {
            const std::size_t at = glyph.character;
            glyphs.push_back({.face = face,
                              .id = glyph.id,
                              .size = size,
                              .advance = glyph.advance * size,
                              .offset = glyph.offset * size,
                              .level = level,
                              .isSpace = IsSpace(codes[at]),
                              .mayStartLine = at > 0 && at != std::exchange(previous, at) &&
                                              MayBreakBetween(codes[at - 1], codes[at])});
        }
    }
    return glyphs;
}

}  // namespace

ShapedText ShapeText(std::string_view text, const TextStyle& style) {
    const std::vector<Characters> paragraphs = ReadParagraphs(text, style);
    ShapedText shaped;
    shaped.isRightToLeft = std::ranges::any_of(paragraphs, [](const Characters& paragraph) {
        return std::ranges::any_of(paragraph.codes, IsArabic);
    });
    for (const Characters& paragraph : paragraphs) {
        shaped.paragraphs.push_back(ShapeParagraph(paragraph, style.weight, shaped.isRightToLeft));
    }
    return shaped;
}

}  // namespace tumbra
