#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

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
    struct Corner {
        Vec2 position;  ///< In the world.
        Vec2 uv;
    };
    /// The corners in order around it. Two may coincide, to make a triangle.
    using Quad = std::array<Corner, 4>;

    /// One draw call.
    struct Batch {
        const platform::Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        std::optional<platform::PixelRect> clip;
        std::vector<platform::Vertex> vertices;  ///< Four for each quad.
        std::vector<int> indices;
        /// For each quad, the pixels that it may touch.
        std::vector<platform::PixelRect> quadBounds;
        platform::PixelRect bounds;  ///< Around all its quads.
    };

    /// Starts an empty frame that shows this part of the world.
    void Begin(const Rect& view);
    /// Sets what holds for the next graphic: where in the world it is cut off, and whether it is on the move.
    void BeginGraphic(const std::optional<Rect>& clip, bool isMoving);
    void Submit(platform::Renderer& renderer) const;
    void Submit(platform::Renderer& renderer, std::size_t batch) const;
    /// Submits one batch, cut off at an area of the screen, with only the quads that show there. `quadsShown`
    /// gives, for each of its quads, the rectangle around the pixels where it can be seen.
    void Submit(platform::Renderer& renderer, std::size_t batch, const platform::PixelRect& area,
                std::span<const platform::PixelRect> quadsShown);
    std::span<const Batch> Batches() const { return std::span(batches_).first(batchCount_); }

    /// Screen pixels per world unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Whether any of the rectangle could be seen. Ask before rasterising anything for it.
    bool Shows(const Transform& toWorld, const Rect& rect) const;
    /// The nearest point that lies on a corner between pixels, where art is sharpest. What moves or is
    /// turned stays where it is, so that it glides.
    Vec2 Snap(const Transform& toWorld, Vec2 point) const;

    void AddQuad(const platform::Texture* texture, const Quad& quad, Color color, Blend blend);
    void AddQuad(const AtlasRegion& region, const Transform& toWorld, const Rect& rect, Color color,
                 Blend blend = Blend::Alpha);
    /// The whole picture stretched over the rectangle, rasterised to suit its size on screen.
    void AddPicture(const Picture& picture, const Transform& toWorld, const Rect& rect, Color color,
                    Blend blend = Blend::Alpha);
    /// What `AddPicture` would draw. No picture is plain white.
    AtlasRegion RegionFor(const Picture& picture, const Transform& toWorld, const Rect& rect) const;

private:
    static constexpr int kTileColumns = 32;
    static constexpr int kTileRows = 56;

    Vec2 ToPixels(Vec2 world) const;
    Batch& BatchFor(const platform::Texture* texture, Blend blend, const Rect& bounds);
    /// The first batch from `earliest` on that draws in this way, or a new one.
    int FindOrAddBatch(const platform::Texture* texture, Blend blend, int earliest);

    Rect view_;
    Rect visible_;
    float pixelsPerUnit_ = 1;
    std::optional<platform::PixelRect> clip_;
    bool isMoving_ = false;
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> batches_;
    int batchCount_ = 0;
    /// For each tile of the screen, the last batch that draws on it.
    std::array<std::array<int, kTileColumns>, kTileRows> topBatches_{};
    std::vector<int> partIndices_;
};

platform::Rgba ToRgba(Color color);

}  // namespace tumbra
