#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "platform/Renderer.h"

namespace tumbra {

/// A place on a texture. `uv.min` is the top left corner.
struct AtlasRegion {
    const platform::Texture* texture = nullptr;
    Rect uv;
    Vec2 pixels{0};  ///< Its size.
};

/// Packs pictures and glyphs onto a few large textures, so that a frame needs few draw calls. Reached as
/// `Single<Atlas>()`.
class Atlas {
public:
    /// The bitmap must not be empty.
    AtlasRegion Add(const platform::Bitmap& bitmap);
    /// Opaque white, for plain areas.
    AtlasRegion White();

    /// Changes, between frames only, when the atlas has been emptied and all regions are void.
    int Generation() const { return generation_; }

    /// Called before each frame. Empties the atlas when the screen's size has changed or it holds too much;
    /// a change of scene hides the cost of refilling it, so less is too much then.
    void Tidy();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Page {
        /// Reserves room on the shelf that wastes least, or on a new one.
        std::optional<platform::PixelRect> Reserve(int width, int height);

        std::unique_ptr<platform::Texture> texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };

    AtlasRegion AddAlone(const platform::Bitmap& bitmap);
    AtlasRegion AddToPage(const platform::Bitmap& bitmap);
    void Clear();

    std::vector<Page> pages_;
    std::vector<std::unique_ptr<platform::Texture>> loneTextures_;
    std::optional<AtlasRegion> white_;
    float usedPixels_ = 0;
    float firstFramePixels_ = 0;  ///< What one frame needed since the atlas was last emptied.
    Vec2 screenSize_{0};
    std::string scene_;
    int generation_ = 0;
};

}  // namespace tumbra
