/*
 * Lays a text out when something asks for it, keeps the result, and draws it as quads: shadow
 * first, then outline, then fill. Drawing and the three queries go through LaidOut, which compares
 * the cached inputs with the current fields and works the layout out anew only when they differ.
 * Draw hands the layout to a GlyphPainter, which fetches each glyph from the shared glyph cache at
 * the pixel size wanted and adds its quad to the draw list. Colours and shadow are not among the
 * compared inputs, so changing them costs no new layout.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Registry.h"
#include "engine/render/Detail.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Describer.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace tumbra {
namespace {

/// In pixels. Larger letters are enlarged from this size.
constexpr float kLargestGlyph = 256;

/// Draws the glyphs of a layout, once for each of shadow, outline and fill.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Transform& toWorld, const TextLayout& layout, Weight weight)
        : list_(list), toWorld_(toWorld), layout_(layout), weight_(weight) {
        const Vec2 scale = toWorld.Scale();
        // The larger axis scale decides, so a text stretched one way still gets glyphs fine enough
        // for its longer axis.
        density_ = DensityOf(DetailLevelFor(std::max(scale.x, scale.y) * list.PixelsPerUnit()));
    }

    void Paint(Color color, float outline, Vec2 shift) const {
        const Vec2 origin = list_.Snap(toWorld_, Vec2(0)) + ToWholePixels(shift);
        for (const PlacedGlyph& placed : layout_.glyphs) {
            // Size 512 at density 1 is capped to 0.5: a 256-pixel glyph is fetched, and dividing
            // its rectangle by 0.5 below brings it back to full size.
            const float density = std::min(density_, kLargestGlyph / placed.size);
            const GlyphCache::Glyph& glyph = Single<GlyphCache>().Get(
                {.id = placed.id,
                 .size = static_cast<int>(std::lround(placed.size * density)),
                 .outline =
                     static_cast<int>(std::lround(outline * density * GlyphCache::kOutlineStepsPerPixel)),
                 .face = placed.face,
                 .weight = weight_});
            // The pen is rounded relative to the text and the snapped origin added afterwards, so
            // the gaps between letters do not change as the object moves.
            Vec2 pen = ToWholePixels(placed.pen);
            // Joined letters would come apart if each were moved to its own pixel.
            if (placed.face == Face::Arabic) pen.x = placed.pen.x;
            pen += origin;
            const Rect rect{pen + glyph.rect.min / density, pen + glyph.rect.max / density};
            list_.AddQuad(glyph.region, toWorld_, rect, color);
        }
    }

private:
    Vec2 ToWholePixels(Vec2 point) const { return glm::round(point * density_) / density_; }

    // Held by reference, so the painter must not outlive them, and the text must not be laid out
    // anew while it paints.
    DrawList& list_;
    const Transform& toWorld_;
    const TextLayout& layout_;
    Weight weight_;
    float density_ = 1;
};

}  // namespace

/// A layout with all that it was made from.
struct Text::Cache {
    std::string text;
    TextStyle style;
    Rect box;
    TextLayout layout;
};

TUMBRA_COMPONENT(Text);

// Constructor and destructor stand here because the unique_ptr needs the complete Cache to delete
// it, and the header only declares that type.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Describer& type) {
    Graphic::Describe(type);
    type.Field("text", &Text::text)
        .Field("size", &Text::size)
        .Field("weight", &Text::weight)
        .Field("align", &Text::align)
        .Field("valign", &Text::valign)
        .Field("wrap", &Text::wrap)
        .Field("shrink", &Text::shrink)
        .Field("richText", &Text::richText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadow", &Text::shadow)
        .Field("shadowColor", &Text::shadowColor);
}

const TextLayout& Text::LaidOut() const {
    const TextStyle style{size, weight, align, valign, wrap, shrink, richText, lineSpacing, outline};
    const Rect box = Owner().LocalRect();
    // The box counts as an input because wrapping, shrinking and alignment depend on it. The
    // returned reference holds until a later call finds a change and replaces the cache.
    if (!cache_ || cache_->text != text || cache_->style != style || cache_->box.min != box.min ||
        cache_->box.max != box.max) {
        // Stored first, so that a missing font is reported once and not in every frame.
        cache_ = std::make_unique<Cache>(Cache{text, style, box});
        cache_->layout = TextLayout::Of(text, style, box);
    }
    return cache_->layout;
}

Rect Text::InkRect() const {
    return LaidOut().ink;
}

bool Text::Overflows() const {
    return LaidOut().overflows;
}

bool Text::HasMissingGlyph() const {
    return LaidOut().hasMissingGlyph;
}

void Text::Draw(DrawList& list, Color tint) const {
    const TextLayout& layout = LaidOut();
    const Transform& toWorld = Owner().WorldTransform();
    const float border = std::max(outline, 0.0f) * layout.scale;
    // The shadow is drawn scaled but counted here at full length; as the scale never exceeds 1,
    // the tested rectangle can only be too generous.
    const Vec2 reach = border + glm::abs(shadow);
    if (layout.glyphs.empty() || !list.Shows(toWorld, {layout.ink.min - reach, layout.ink.max + reach}))
        return;

    // What lies beneath fades sooner than the fill, or it would show through and darken a fading text.
    const Color fade = Color::White().WithAlpha(tint.a * tint.a);
    const GlyphPainter painter(list, toWorld, layout, weight);
    if (shadow != Vec2(0)) painter.Paint(shadowColor * fade, border, shadow * layout.scale);
    if (border > 0) painter.Paint(outlineColor * fade, border, Vec2(0));
    painter.Paint(tint, 0, Vec2(0));
}

}  // namespace tumbra
