#pragma once

#include <cstdint>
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
    Vec2 pixels{0};        ///< Its size.
    int releasableId = 0;  ///< Nonzero for a texture of its own that `Tidy` may free alone.
    int generation = 0;    ///< Of the atlas's pages, for any other region.
};

/// Packs pictures and glyphs onto a few large textures, so that a frame needs few draw calls. Reached as
/// `Single<Atlas>()`.
class Atlas {
public:
    /// The bitmap must not be empty.
    AtlasRegion Add(const platform::Bitmap& bitmap);
    /// Like `Add`, but a region with a texture of its own is freed by `Tidy`, when the atlas holds too much,
    /// once it has not been drawn for a while; and it outlasts the emptying of the pages. Ask `Holds` before
    /// each use: that counts as being drawn.
    AtlasRegion AddReleasable(const platform::Bitmap& bitmap);
    /// False when the region has been freed.
    bool Holds(const AtlasRegion& region);
    /// Opaque white, for plain areas.
    AtlasRegion White();
    /// Whether a bitmap of this size gets a texture of its own rather than a place on a page.
    static bool IsAlone(int width, int height);

    /// Changes, between frames only, when the pages have been emptied: then all regions from `Add` are void.
    int Generation() const { return generation_; }

    /// Called before each frame. When the atlas holds too much, it frees the releasable pictures drawn least
    /// recently, and empties its pages if that is not enough; the whole atlas is emptied when the screen's
    /// size has changed, or when it holds too much at a change of scene, which hides the cost of refilling
    /// it, so that less is too much then.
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

    struct Lone {
        std::unique_ptr<platform::Texture> texture;
        float pixels = 0;
        int releasableId = 0;  ///< Zero when it stays until the atlas is emptied.
        std::int64_t lastDrawn = 0;
    };

    AtlasRegion AddAlone(const platform::Bitmap& bitmap, bool isReleasable);
    AtlasRegion AddToPage(const platform::Bitmap& bitmap);
    AtlasRegion AddAny(const platform::Bitmap& bitmap, bool isReleasable);
    /// Frees releasable pictures undrawn for more than so many frames, the longest undrawn first, until no
    /// more than `limit` is used.
    void ReleaseUndrawn(float limit, std::int64_t undrawnFrames);
    /// Keeps only the releasable pictures with textures of their own, which are most of the cost of a frame's
    /// art: the small pictures and glyphs on the pages are made again when next drawn.
    void ClearPages();
    void Clear();

    std::vector<Page> pages_;
    std::vector<Lone> loneTextures_;
    std::optional<AtlasRegion> white_;
    float usedPixels_ = 0;
    float pagePixels_ = 0;        ///< Those of `usedPixels_` that go with the pages.
    float firstFramePixels_ = 0;  ///< What one frame needed since the atlas was last emptied.
    Vec2 screenSize_{0};
    std::string scene_;
    int generation_ = 0;
    std::int64_t frame_ = 0;
    int lastReleasableId_ = 0;
};

}  // namespace tumbra
