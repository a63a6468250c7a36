/*
 * Draws a picture on a rectangle around the owner's origin, sliced while `scroll` is zero and
 * scrolled otherwise.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Painter.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(Sprite);

void Sprite::Describe(Describer& type) {
    Graphic::Describe(type);
    type.Field("picture", &Sprite::picture)
        .Field("size", &Sprite::size)
        .Field("scroll", &Sprite::scroll)
        .Field("additive", &Sprite::additive);
}

void Sprite::Draw(DrawList& list, Color tint) const {
    if (!picture) return;
    const Vec2 natural = picture.Size() / kArtUnitsPerCell;
    // Each axis falls back on its own: size (3, 0) with a natural size of (2, 1) gives half
    // extents of (1.5, 0.5).
    const Vec2 half = Vec2(size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y) * 0.5f;
    const Rect rect{-half, half};
    const Painter painter(list, picture, Owner().WorldTransform(), rect, rect, tint, additive);
    if (scroll == Vec2(0)) {
        painter.Sliced(1 / kArtUnitsPerCell);
    } else {
        painter.Scrolled(scroll);
    }
}

}  // namespace tumbra
