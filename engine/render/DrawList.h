#pragma once

#include "engine/base/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"
#include "platform/Renderer.h"

namespace tumbra {

using platform::Blend;

/// One frame's triangles, from back to front, joined into as few draw calls as their order allows.
/// Rectangles are in an object's own units, y upward, and `toWorld` places them.
class DrawList {
public:
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;

    void AddQuad(const AtlasRegion& region, const Transform& toWorld, const Rect& rect, Color color,
                 Blend blend = Blend::Alpha);
    /// The whole picture stretched over the rectangle, rasterised to suit its size on screen.
    void AddPicture(const Picture& picture, const Transform& toWorld, const Rect& rect, Color color,
                    Blend blend = Blend::Alpha);
};

}  // namespace tumbra
