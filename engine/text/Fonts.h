#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Coverage.h"
#include "engine/text/TextStyle.h"

namespace tumbra {

/// The faces that ship with the game, as the resources "Fonts/<name>.*".
enum class Face { Heavy, Bold, Arabic, Chinese };
TUMBRA_ENUM_NAMES(Face, Heavy, Bold, Arabic, Chinese)

/// A glyph of a shaped run. Lengths are shares of the text's size.
struct FontGlyph {
    unsigned id = 0;            ///< 0 when the face lacks it.
    std::size_t character = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    Vec2 offset{0};
};

/// Chooses faces, shapes runs and rasterises glyphs. A face is opened when it is first needed, and a missing
/// one throws `DataError`. Reached as `Single<Fonts>()`.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// The face that the character's script is set in, or else any that has it.
    Face FaceFor(char32_t character, Weight weight);
    /// The glyphs for the characters from `begin` up to `end`, in logical order. The rest of the paragraph
    /// decides how the ends join.
    std::vector<FontGlyph> Shape(Face face, std::u32string_view paragraph, std::size_t begin, std::size_t end,
                                 bool rightToLeft);
    /// The rectangle around a glyph's ink, in shares of the text's size.
    Rect InkOf(Face face, unsigned glyph);
    /// `size` is the text's size in pixels.
    Coverage Rasterize(Face face, unsigned glyph, Weight weight, int size);

private:
    class Library;
    class OpenFace;

    OpenFace& Open(Face face);

    std::unique_ptr<Library> library_;
    std::array<std::unique_ptr<OpenFace>, 4> faces_;
};

}  // namespace tumbra
