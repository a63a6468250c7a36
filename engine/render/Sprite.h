#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace tumbra {

/// A picture in world units, centred on its object.
class Sprite : public Graphic {
public:
    /// Canvas units of art per world unit: art for one board cell is this wide.
    static constexpr float kArtUnitsPerCell = 1334 / 17.6f;

    static void Describe(Describer& type);
    void Draw(DrawList& list, Color tint) const override;

    Picture picture;
    /// In the object's units; 0 for the picture's natural size. A nine-slice keeps its corners.
    Vec2 size{0};
    Vec2 scroll{0};  ///< Shifts the picture inside its rectangle by a share of its size, wrapping around.
    bool additive = false;
};

}  // namespace tumbra
