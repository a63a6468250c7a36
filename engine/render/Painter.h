#pragma once

#include "engine/render/DrawList.h"

namespace tumbra {

/// Lays a picture over a rectangle in the ways that sprites and images offer. No picture is a plain area.
class Painter {
public:
    /// Only what lies within `shown` is drawn. Both rectangles are in the units of `toWorld`.
    Painter(DrawList& list, const Picture& picture, const Transform& toWorld, const Rect& rect,
            const Rect& shown, Color color, bool additive);

    void Whole() const;
    /// Keeps the corners of a nine-slice, at `cornerScale` units to one of the picture's. A picture that is
    /// sliced along one axis only is a bar, whose ends keep their proportions. Others are drawn whole.
    void Sliced(float cornerScale) const;
    /// Shifted by a share of its size, wrapping around.
    void Scrolled(Vec2 shift) const;
    /// A share of the picture, clockwise from the top.
    void Sector(float share) const;

private:
    bool IsHidden() const;
    /// Draws the part of the region that `source` names, from 0 to 1 with y upward, over `target`.
    void AddPiece(const AtlasRegion& region, const Rect& source, const Rect& target) const;

    DrawList& list_;
    const Picture& picture_;
    const Transform& toWorld_;
    Rect rect_;
    Rect shown_;
    Color color_;
    Blend blend_;
};

}  // namespace tumbra
