/*
 * Draws each glyph once per key, puts it on the shared atlas and hands out the stored result. The
 * stored regions hold only for one generation of the atlas, so `Get` drops them all when that
 * number changes, and a returned reference should not be kept past the next call.
 */
#include "engine/text/GlyphCache.h"

#include <utility>

#include "engine/base/Registry.h"

namespace tumbra {
namespace {

GlyphCache::Glyph Rasterize(const GlyphCache::Key& key) {
    const Coverage letter = Single<Fonts>().Rasterize(key.face, key.id, key.weight, key.size);
    if (letter.values.empty()) return {};
    // An outline of 6 steps is a border of 1.5 pixels.
    const Coverage shape = letter.Grown(static_cast<float>(key.outline) / GlyphCache::kOutlineStepsPerPixel);

    platform::Bitmap bitmap{shape.width, shape.height};
    bitmap.pixels.reserve(shape.values.size());
    for (const std::uint8_t alpha : shape.values) {
        bitmap.pixels.push_back({255, 255, 255, alpha});
    }
    return {Single<Atlas>().Add(bitmap),
            {Vec2(shape.left, shape.top - shape.height), Vec2(shape.left + shape.width, shape.top)}};
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(const Key& key) {
    const int generation = Single<Atlas>().Generation();
    if (std::exchange(atlasGeneration_, generation) != generation) glyphs_.clear();

    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = Rasterize(key);
    return entry->second;
}

}  // namespace tumbra
