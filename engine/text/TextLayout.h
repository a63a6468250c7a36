#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace tumbra {

/// A glyph in its place. Lengths are in the object's units.
struct PlacedGlyph {
    Face face = Face::Heavy;
    unsigned id = 0;
    float size = 0;
    Vec2 pen{0};  ///< On its baseline.
};

struct TextLayout {
    /// Breaks a text into lines within a box, shrinks it and aligns it. Along an axis on which the box has
    /// no extent the text is only aligned.
    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);

    std::vector<PlacedGlyph> glyphs;  ///< Line by line from left to right, without the spaces.
    Rect ink;                         ///< Around the letters, without their outline.
    int lineCount = 0;
    float scale = 1;  ///< What shrinking has left of every size.
    bool overflows = false;
    bool hasMissingGlyph = false;
};

}  // namespace tumbra
