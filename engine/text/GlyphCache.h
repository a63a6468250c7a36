#pragma once

#include <compare>
#include <map>

#include "engine/render/Atlas.h"
#include "engine/text/Fonts.h"

namespace tumbra {

/// Keeps rasterised glyphs on the atlas. Reached as `Single<GlyphCache>()`.
class GlyphCache {
public:
    static constexpr int kOutlineStepsPerPixel = 4;

    struct Key {
        // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison has no literal zero to replace.
        auto operator<=>(const Key&) const = default;

        unsigned id = 0;
        int size = 0;     ///< In pixels.
        int outline = 0;  ///< In steps.
        Face face = Face::Heavy;
        Weight weight = Weight::Heavy;
    };

    /// A white picture of a glyph. One without ink has no texture.
    struct Glyph {
        AtlasRegion region;
        Rect rect;  ///< In pixels from the pen, y upward.
    };

    const Glyph& Get(const Key& key);

private:
    std::map<Key, Glyph> glyphs_;
    int atlasGeneration_ = 0;
};

}  // namespace tumbra
