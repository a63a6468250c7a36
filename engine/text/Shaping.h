#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace tumbra {

/// A glyph that has not been given a line yet. Lengths are in the object's units, before any shrinking.
struct ShapedGlyph {
    Face face = Face::Heavy;
    unsigned id = 0;
    float size = 0;
    float advance = 0;
    Vec2 offset{0};
    int level = 0;  ///< How deeply directions are nested here; an odd level runs from right to left.
    bool isSpace = false;
    bool mayStartLine = false;
};

/// The glyphs between two line feeds, in logical order.
using Paragraph = std::vector<ShapedGlyph>;

struct ShapedText {
    std::vector<Paragraph> paragraphs;
    /// A text with any Arabic in it is an Arabic text, even when it opens with a name or a number.
    bool isRightToLeft = false;
};

/// Turns UTF-8 into glyphs: reads the tags, finds each character's direction and face, and joins and kerns.
ShapedText ShapeText(std::string_view text, const TextStyle& style);

}  // namespace tumbra
