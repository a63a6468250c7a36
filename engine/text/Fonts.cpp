/*
 * Joins two libraries over the same font files: HarfBuzz chooses and places glyphs, and FreeType
 * tells which characters a face has and draws the outlines. `FaceFor` picks a face for a
 * character, `Shape` turns a run in that face into glyph ids, and `InkOf` and `Rasterize` take
 * those ids, which mean something only together with the face they came from. All of them reach a
 * face through `Open`, which loads it once and keeps it. Measures leave here as shares of the
 * text's size, apart from the pixels of `Rasterize`.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/base/Registry.h"
#include "engine/data/Fields.h"
#include "engine/text/Scripts.h"
#include "platform/Resources.h"

namespace tumbra {
namespace {

// FreeType counts lengths in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// How a face is brought into line with the Latin ones, in shares of the text's size.
struct Tuning {
    float scale = 1;
    float raise = 0;
    float heavyStroke = 0;  ///< What is added to the width of its strokes.
    float boldStroke = 0;
};

// At a text size of 50 pixels, the Chinese face is drawn at 48 (0.96 * 50), and its heavy strokes
// are widened by 2.4 (0.048 * 50).
constexpr Tuning TuningOf(Face face) {
    if (face == Face::Arabic) return {.scale = 0.88f, .raise = 0.07f, .heavyStroke = 0.012f};
    if (face == Face::Chinese) return {.scale = 0.96f, .heavyStroke = 0.048f, .boldStroke = 0.024f};
    return {};
}

/// Frees a library's object with that library's own function.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

std::string LocateFont(Face face) {
    const auto& resources = Service<platform::Resources>();
    const std::string stem = fmt::format("Fonts/{}.", NameOf(face));
    // The stem ends in a dot, so the face's name must match in full while the file type stays
    // open. The first match in the list wins.
    for (const std::string& path : resources.List("Fonts")) {
        if (path.starts_with(stem)) return resources.Locate(path).value_or(path);
    }
    throw DataError(fmt::format("there is no font \"{}*\"", stem));
}

}  // namespace

// Must outlive every open face, since `FT_Done_FreeType` also frees the faces that belong to it.
// `Fonts` declares `library_` before `faces_`, so the faces are destroyed first.
class Fonts::Library {
public:
    Library() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
        freeType.reset(library);
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

/// Both libraries map the file, so only the glyphs in use take memory.
class Fonts::OpenFace {
public:
    OpenFace(FT_Library library, const std::string& file, float scale) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            throw DataError(fmt::format("\"{}\" is no font", file));
        }
        outlines.reset(face);
        // The blob and the face are only held here until the end of the constructor. HarfBuzz
        // counts references, so the font keeps both alive.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(tables.get()));
        // A new HarfBuzz font measures in the face's own units. With 1000 units to the em and a
        // scale of 0.96, an advance of 500 becomes a share of 0.48.
        unit_ = scale / static_cast<float>(face->units_per_EM);
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(outlines.get(), character) != 0; }
    /// From the font's own units to shares of the text's size.
    Vec2 ToShares(int x, int y) const { return Vec2(x, y) * unit_; }

    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;

private:
    float unit_ = 0;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

Fonts::OpenFace& Fonts::Open(Face face) {
    // The enum's value is the index, so a further face needs a larger array, or `at` throws.
    auto& open = faces_.at(static_cast<std::size_t>(face));
    if (!open)
        open = std::make_unique<OpenFace>(library_->freeType.get(), LocateFont(face), TuningOf(face).scale);
    return *open;
}

Face Fonts::FaceFor(char32_t character, Weight weight) {
    const Face latin = weight == Weight::Heavy ? Face::Heavy : Face::Bold;
    // The Latin faces hold some ideographs too, but in their Japanese forms.
    const Face preferred = IsArabic(character) ? Face::Arabic : IsChinese(character) ? Face::Chinese : latin;
    // A face is opened only when those before it lack the character. If none has it, the Latin
    // face is returned and shaping yields glyph 0.
    for (const Face face : {preferred, latin, Face::Arabic, Face::Chinese}) {
        if (Open(face).Has(character)) return face;
    }
    return latin;
}

std::vector<FontGlyph> Fonts::Shape(Face face, std::u32string_view paragraph, std::size_t begin,
                                    std::size_t end, bool rightToLeft) {
    const OpenFace& font = Open(face);
    const std::vector<hb_codepoint_t> characters(paragraph.begin(), paragraph.end());
    hb_buffer_t* buffer = library_->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole paragraph goes in as context, but glyphs come out only for the given range.
    // Clusters therefore count from the paragraph's start, not from `begin`.
    hb_buffer_add_codepoints(buffer, characters.data(), static_cast<int>(characters.size()),
                             static_cast<unsigned>(begin), static_cast<int>(end - begin));
    // Set before the guess, which fills in only what is still unset, here the script and the
    // language.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.shaper.get(), buffer, nullptr, 0);
    // HarfBuzz returns a right-to-left run from left to right as seen; reversing it restores the
    // logical order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The raise goes into the offsets alone; `InkOf` and `Rasterize` measure from the unraised
    // baseline.
    const Vec2 raise(0, TuningOf(face).raise);
    std::vector<FontGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = font.ToShares(places[i].x_advance, 0).x,
                          .offset = font.ToShares(places[i].x_offset, places[i].y_offset) + raise});
    }
    return glyphs;
}

Rect Fonts::InkOf(Face face, unsigned glyph) {
    const OpenFace& font = Open(face);
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(font.shaper.get(), glyph, &ink);
    // HarfBuzz measures down from the top edge, so the height is negative: a bearing of 700 and a
    // height of -900 put the bottom at -200.
    return {font.ToShares(ink.x_bearing, ink.y_bearing + ink.height),
            font.ToShares(ink.x_bearing + ink.width, ink.y_bearing)};
}

// Returns an empty coverage when the glyph has no outline, as for a space, or when FreeType
// reports an error.
Coverage Fonts::Rasterize(Face face, unsigned glyph, Weight weight, int size) {
    FT_Face font = Open(face).outlines.get();
    const Tuning tuning = TuningOf(face);
    const auto toSubpixels = [size](float share) {
        return std::lround(share * static_cast<float>(size) * kSubpixels);
    };
    FT_Size_RequestRec request{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = toSubpixels(tuning.scale)};
    if (FT_Request_Size(font, &request) != 0) return {};
    // Embedded bitmaps are refused because the strokes can be thickened only on an outline.
    if (FT_Load_Glyph(font, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_GlyphSlot slot = font->glyph;
    if (const FT_Pos stroke = toSubpixels(weight == Weight::Heavy ? tuning.heavyStroke : tuning.boldStroke)) {
        FT_Outline_Embolden(&slot->outline, stroke);
        // Emboldening grows the outline to the right and upward, so it is moved back by half the
        // stroke to stay centred. A stroke of 154 subpixels moves it by 77.
        FT_Outline_Translate(&slot->outline, -stroke / 2, -stroke / 2);
    }
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    Coverage coverage{.left = slot->bitmap_left,
                      .top = slot->bitmap_top,
                      .width = static_cast<int>(slot->bitmap.width),
                      .height = static_cast<int>(slot->bitmap.rows)};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows in FreeType's bitmap lie `pitch` bytes apart, which may exceed the width; the copy
        // packs them without gaps, as `Coverage::At` expects.
        const unsigned char* row = slot->bitmap.buffer + std::ptrdiff_t{y} * slot->bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace tumbra
