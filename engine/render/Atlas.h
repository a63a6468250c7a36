#pragma once

#include "engine/base/Math.h"

namespace tumbra {

namespace platform {
struct Bitmap;
class Texture;
}  // namespace platform

/// A place on a texture. `uv.min` is the top left corner.
struct AtlasRegion {
    const platform::Texture* texture = nullptr;
    Rect uv;
};

/// Packs pictures and glyphs onto a few large textures, so that a frame needs few draw calls. Reached as
/// `Single<Atlas>()`.
class Atlas {
public:
    AtlasRegion Add(const platform::Bitmap& bitmap);

    /// Changes, between frames only, when the atlas has been emptied and all regions are void.
    int Generation() const;
};

}  // namespace tumbra
