/*
 * Turns graphics into textured quads in screen pixels and sorts them into batches, each of which
 * becomes one draw call. `Begin` sets the view, `BeginGraphic` the clip and motion for what
 * follows, and the `Add` methods then pass through the corner form of `AddQuad`, which drops what
 * cannot be seen. `BatchFor` picks the batch with the help of a coarse grid of tiles that
 * remembers what was drawn where. Batches must be submitted by rising index, since later ones may
 * cover earlier ones.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Run.h"
#include "engine/base/Rects.h"
#include "engine/base/Registry.h"
#include "engine/render/PictureSource.h"

namespace tumbra {
namespace {

/// A picture that is pulled far along one axis is smooth along it, so the other axis limits its resolution.
constexpr float kMostStretchInDetail = 2;

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

platform::PixelRect Union(const platform::PixelRect& a, const platform::PixelRect& b) {
    // A cleared batch has empty bounds, which must not pull the union towards the origin.
    if (a.IsEmpty()) return b;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

bool Overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
    return !Intersection(a, b).IsEmpty();
}

}  // namespace

platform::Rgba ToRgba(Color color) {
    const auto toByte = [](float value) {
        // Rounds to the nearest step, so 0.5 becomes 128, and an alpha below about 0.002 becomes
        // 0, which `AddQuad` skips.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void DrawList::Begin(const Rect& view) {
    view_ = view;
    pixelsPerUnit_ = Screen::Height() / view.Size().y;
    batchCount_ = 0;
    // Every tile points at batch 0 again, so the frame's first quads may join from there. The old
    // batches stay allocated until `FindOrAddBatch` reuses them.
    topBatches_ = {};
    BeginGraphic(std::nullopt, false);
}

void DrawList::BeginGraphic(const std::optional<Rect>& clip, bool isMoving) {
    isMoving_ = isMoving;
    visible_ = clip ? Intersection(view_, *clip) : view_;
    clip_.reset();
    if (!clip) return;
    const glm::ivec2 topLeft = glm::round(ToPixels({visible_.min.x, visible_.max.y}));
    const glm::ivec2 size = glm::ivec2(glm::round(ToPixels({visible_.max.x, visible_.min.y}))) - topLeft;
    clip_ = platform::PixelRect{topLeft.x, topLeft.y, size.x, size.y};
    // A clip that rounds to no pixels hides the whole graphic, so `Shows` refuses it before
    // anything is rasterised.
    if (size.x == 0 || size.y == 0) visible_ = {};
}

void DrawList::Submit(platform::Renderer& renderer) const {
    for (std::size_t batch = 0; batch < Batches().size(); ++batch) {
        Submit(renderer, batch);
    }
}

void DrawList::Submit(platform::Renderer& renderer, std::size_t index) const {
    const Batch& batch = batches_.at(index);
    renderer.Draw(*batch.texture, batch.blend, batch.clip, batch.vertices, batch.indices);
}

void DrawList::Submit(platform::Renderer& renderer, std::size_t index, const platform::PixelRect& area,
                      std::span<const platform::PixelRect> quadsShown) {
    constexpr int kIndicesPerQuad = 6;
    const Batch& batch = batches_.at(index);
    if (!Overlap(batch.bounds, area)) return;
    // All the vertices are passed on and just the indices are filtered, so they need no
    // renumbering. This relies on `AddQuad` adding six indices and one entry of `quadBounds` for
    // each quad: quad 2 starts at index 12. `quadsShown` must be at least as long as `quadBounds`.
    partIndices_.clear();
    for (std::size_t quad = 0; quad < batch.quadBounds.size(); ++quad) {
        if (!Overlap(quadsShown[quad], area)) continue;
        const auto first = batch.indices.begin() + static_cast<std::ptrdiff_t>(quad * kIndicesPerQuad);
        partIndices_.insert(partIndices_.end(), first, first + kIndicesPerQuad);
    }
    const platform::PixelRect clip = batch.clip ? Intersection(*batch.clip, area) : area;
    renderer.Draw(*batch.texture, batch.blend, clip, batch.vertices, partIndices_);
}

Vec2 DrawList::ToPixels(Vec2 world) const {
    // Pixels count from the top left with y downward, hence the flipped y.
    return Vec2(world.x - view_.min.x, view_.max.y - world.y) * pixelsPerUnit_;
}

bool DrawList::Shows(const Transform& toWorld, const Rect& rect) const {
    return HasArea(Intersection(visible_, toWorld.Bounds(rect)));
}

Vec2 DrawList::Snap(const Transform& toWorld, Vec2 point) const {
    const Vec2 pixelsPerLocalUnit = Vec2(toWorld.xAxis.x, -toWorld.yAxis.y) * pixelsPerUnit_;
    const bool isUpright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
    if (isMoving_ || !isUpright || pixelsPerLocalUnit.x * pixelsPerLocalUnit.y == 0) return point;
    // Centred art often lies exactly between two pixels; the bias keeps rounding errors from deciding.
    constexpr float kBias = 0.01f;
    const Vec2 pixel = ToPixels(toWorld.Apply(point));
    // The shift is found in pixels and turned back into local units: at 2 pixels per unit, pixel
    // 10.3 goes to 10 and the point moves by -0.15. The signs kept in `pixelsPerLocalUnit` make
    // this hold for mirrored objects too.
    return point + (glm::round(pixel + kBias) - pixel) / pixelsPerLocalUnit;
}

// A quad may join any batch that is drawn no earlier than everything beneath it. So a board of bricks, each
// with a glow and a label, takes three calls and not three for each brick.
DrawList::Batch& DrawList::BatchFor(const platform::Texture* texture, Blend blend, const Rect& bounds) {
    const Vec2 tiles(kTileColumns, kTileRows);
    const auto tileAt = [&](Vec2 world) {
        // The far edge of the view would give tile 32 of 0 to 31, so it is pulled back. Nothing
        // guards the low side: the bounds must already lie within the view, as `AddQuad` ensures.
        return glm::ivec2(glm::min((world - view_.min) / view_.Size() * tiles, tiles - 1.0f));
    };
    const glm::ivec2 first = tileAt(bounds.min);
    const glm::ivec2 last = tileAt(bounds.max);
    const auto forEachTile = [&](auto visit) {
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                visit(topBatches_[row][column]);
            }
        }
    };

    // The quad must not go below anything on its tiles. If they hold batches 1 and 3, the search
    // starts at 3, which the quad may join itself, as quads within a batch keep their order. Quads
    // that share a tile count as overlapping even if they do not touch.
    int earliest = 0;
    forEachTile([&](int top) { earliest = std::max(earliest, top); });
    const int index = FindOrAddBatch(texture, blend, earliest);
    // The index is never less than `earliest`, so a tile's entry cannot fall during a frame.
    forEachTile([&](int& top) { top = index; });
    return batches_[index];
}

int DrawList::FindOrAddBatch(const platform::Texture* texture, Blend blend, int earliest) {
    for (int index = earliest; index < batchCount_; ++index) {
        const Batch& batch = batches_[index];
        // The clip belongs to the whole draw call, so quads with different clips cannot share one.
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip_) return index;
    }
    // Growing may move the batches, so a reference from `BatchFor` holds only until the next call.
    if (batchCount_ == std::ssize(batches_)) batches_.emplace_back();
    Batch& batch = batches_[batchCount_];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = clip_;
    batch.vertices.clear();
    batch.indices.clear();
    batch.quadBounds.clear();
    batch.bounds = {};
    return batchCount_++;
}

void DrawList::AddQuad(const platform::Texture* texture, const Quad& quad, Color color, Blend blend) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Corner& corner : quad) {
        bounds = Union(bounds, {corner.position, corner.position});
    }
    // Cut for the visibility test and the bounds alone; the vertices below keep the full quad, and
    // the batch's clip trims it.
    bounds = Intersection(bounds, visible_);
    const platform::Rgba rgba = ToRgba(color);
    if (!texture || rgba.a == 0 || !HasArea(bounds)) return;

    Batch& batch = BatchFor(texture, blend, bounds);
    const int first = static_cast<int>(batch.vertices.size());
    for (const Corner& corner : quad) {
        const Vec2 pixel = ToPixels(corner.position);
        batch.vertices.push_back({pixel.x, pixel.y, rgba, corner.uv.x, corner.uv.y});
    }
    // Two triangles that share the diagonal from the first corner to the third. The second quad of
    // a batch gets 4, 5, 6 and 4, 6, 7.
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // A pixel more all round, for the rounding of the software renderer and of the device's edge rules.
    const glm::ivec2 topLeft = glm::ivec2(glm::floor(ToPixels({bounds.min.x, bounds.max.y}))) - 1;
    // A span from 10.2 to 20.7 thus becomes 9 to 22.
    const glm::ivec2 bottomRight = glm::ivec2(glm::ceil(ToPixels({bounds.max.x, bounds.min.y}))) + 1;
    const platform::PixelRect pixels{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                     bottomRight.y - topLeft.y};
    batch.quadBounds.push_back(pixels);
    batch.bounds = Union(batch.bounds, pixels);
}

void DrawList::AddQuad(const AtlasRegion& region, const Transform& toWorld, const Rect& rect, Color color,
                       Blend blend) {
    // World y points up but `uv.min` is the top left, so the rectangle's greatest y is paired with
    // the least v.
    const Rect& uv = region.uv;
    AddQuad(region.texture,
            {{{toWorld.Apply(Vec2(rect.min.x, rect.max.y)), uv.min},
              {toWorld.Apply(rect.max), {uv.max.x, uv.min.y}},
              {toWorld.Apply(Vec2(rect.max.x, rect.min.y)), uv.max},
              {toWorld.Apply(rect.min), {uv.min.x, uv.max.y}}}},
            color, blend);
}

void DrawList::AddPicture(const Picture& picture, const Transform& toWorld, const Rect& rect, Color color,
                          Blend blend) {
    if (Shows(toWorld, rect)) AddQuad(RegionFor(picture, toWorld, rect), toWorld, rect, color, blend);
}

AtlasRegion DrawList::RegionFor(const Picture& picture, const Transform& toWorld, const Rect& rect) const {
    if (!picture) return Single<Atlas>().White();
    // Screen pixels per unit of the picture, for each axis; `abs` allows for a rectangle with its
    // corners swapped.
    const Vec2 density = glm::abs(rect.Size()) * toWorld.Scale() * pixelsPerUnit_ / picture.Size();
    const auto [least, most] = std::minmax({density.x, density.y});
    // A 100 by 100 picture shown at 600 by 150 pixels has densities 6 and 1.5 and is asked for at
    // 3; at 200 by 150 it gets the full 2.
    return picture.Source().RegionFor(std::min(most, least * kMostStretchInDetail));
}

}  // namespace tumbra
