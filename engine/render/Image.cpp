/*
 * Works out where a picture lies in its object's rectangle and how much of it shows, then hands
 * both to a `Painter`. Drawing now and drawing ahead share `DrawPicture`, so art made ahead is
 * requested by the same rules.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/base/Rects.h"
#include "engine/base/Registry.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterBatch.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

/// Where the whole picture lies; with `Cover` that is more than the frame.
Rect Fitted(const Rect& frame, const Picture& picture, Fit fit) {
    // Returning early for no picture also avoids dividing by its size. For a picture of 100 by 100
    // in a frame of 200 by 100, `room` is (2, 1): `Contain` scales by 1 and `Cover` by 2.
    if (fit == Fit::Stretch || !picture) return frame;
    const Vec2 room = frame.Size() / picture.Size();
    const float scale = fit == Fit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y);
    const Vec2 half = picture.Size() * scale * 0.5f;
    return {frame.Center() - half, frame.Center() + half};
}

Rect Filled(Rect rect, Fill fill, float amount) {
    if (fill == Fill::Horizontal) rect.max.x = Lerp(rect.min.x, rect.max.x, amount);
    if (fill == Fill::Vertical) rect.max.y = Lerp(rect.min.y, rect.max.y, amount);
    return rect;
}

}  // namespace

TUMBRA_COMPONENT(Image);

void Image::Describe(Describer& type) {
    Graphic::Describe(type);
    type.Field("picture", &Image::picture)
        .Field("fit", &Image::fit)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("sliceScale", &Image::sliceScale)
        .Field("additive", &Image::additive);
}

void Image::Draw(DrawList& list, Color tint) const {
    DrawPicture(list, picture, tint);
}

void Image::MakeAhead(const Picture& next) {
    if (!next) return;
    // Rectangle, fit and colour are read when the callback runs; `picture` stays untouched.
    Single<RasterBatch>().DrawAhead(Life(), [image = Handle<Image>(this), next](DrawList& list) {
        image->DrawPicture(list, next, image->color);
    });
}

void Image::DrawPicture(DrawList& list, const Picture& shown, Color tint) const {
    Rect frame = Owner().LocalRect();
    // Places the pivot at the origin: a 100 by 40 picture with pivot 0.5 spans -50 to 50 and -20
    // to 20.
    if (frame.Size() == Vec2(0)) {
        const Vec2 pivot = Owner().GetLayout().pivot;
        frame = {-pivot * shown.Size(), (1.0f - pivot) * shown.Size()};
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    const Rect rect = Fitted(frame, shown, fit);
    // Cut to the frame first, so the fill amount is a share of what can be seen.
    const Rect visible = Filled(Intersection(rect, frame), fill, amount);
    const Painter painter(list, shown, Owner().WorldTransform(), rect, visible, tint, additive);
    // A full circle is drawn by the branches below, which keeps a nine-slice's corners.
    if (fill == Fill::Radial && amount < 1) {
        painter.Sector(amount);
    } else if (fit == Fit::Stretch) {
        painter.Sliced(sliceScale);
    } else {
        painter.Whole();
    }
}

}  // namespace tumbra
