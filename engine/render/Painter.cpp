#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Rects.h"
#include "engine/render/PictureSource.h"

namespace tumbra {
namespace {

/// Four lines along each axis, which cut a rectangle into nine cells.
using Grid = std::array<Vec2, 4>;

Rect CellOf(const Grid& grid, std::size_t column, std::size_t row) {
    return {{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
}

/// The texture coordinate of a point given from 0 to 1 with y upward.
Vec2 UvAt(const AtlasRegion& region, Vec2 share) {
    return region.uv.min + Vec2(share.x, 1 - share.y) * region.uv.Size();
}

/// Units of the rectangle per unit of the picture in the corners, which shrink rather than overlap.
Vec2 CornerScale(const Slices& slices, Vec2 natural, Vec2 size, float wanted) {
    const Vec2 borders = slices.low + slices.high;
    const Vec2 room = size / glm::max(borders, Vec2(1e-3f));
    if (borders.y == 0) return glm::min(Vec2(size.y / natural.y), room);
    if (borders.x == 0) return glm::min(Vec2(size.x / natural.x), room);
    return Vec2(std::min({wanted, room.x, room.y}));
}

/// Where a ray from the middle of the unit square leaves it, for a share of a clockwise turn from the top.
Vec2 OnRim(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

Painter::Painter(DrawList& list, const Picture& picture, const Transform& toWorld, const Rect& rect,
                 const Rect& shown, Color color, bool additive)
    : list_(list),
      picture_(picture),
      toWorld_(toWorld),
      rect_(rect),
      shown_(Intersection(rect, shown)),
      color_(color),
      blend_(additive ? Blend::Add : Blend::Alpha) {}

bool Painter::IsHidden() const {
    return !list_.Shows(toWorld_, shown_);
}

void Painter::AddPiece(const AtlasRegion& region, const Rect& source, const Rect& target) const {
    // Only the edges that were cut count: snapping may have moved the others a little outward.
    Rect part = target;
    for (const int axis : {0, 1}) {
        if (shown_.min[axis] > rect_.min[axis]) part.min[axis] = std::max(part.min[axis], shown_.min[axis]);
        if (shown_.max[axis] < rect_.max[axis]) part.max[axis] = std::min(part.max[axis], shown_.max[axis]);
        if (part.min[axis] >= part.max[axis]) return;
    }
    const auto uvAt = [&](Vec2 point) {
        return UvAt(region, source.min + (point - target.min) / target.Size() * source.Size());
    };
    const Rect uv{uvAt({part.min.x, part.max.y}), uvAt({part.max.x, part.min.y})};
    list_.AddQuad({region.texture, uv}, toWorld_, part, color_, blend_);
}

void Painter::Whole() const {
    if (IsHidden()) return;
    const AtlasRegion region = list_.RegionFor(picture_, toWorld_, rect_);
    const Vec2 pixel = 1.0f / (toWorld_.Scale() * list_.PixelsPerUnit());
    const Vec2 mismatch = glm::abs(rect_.Size() / pixel - region.pixels);
    Rect target = rect_;
    if (picture_ && std::max(mismatch.x, mismatch.y) <= 0.55f) {
        // At its natural size a picture is laid pixel on pixel.
        const Vec2 size = region.pixels * pixel;
        target.min = list_.Snap(toWorld_, rect_.Center() - size * 0.5f);
        target.max = target.min + size;
    }
    AddPiece(region, {Vec2(0), Vec2(1)}, target);
}

void Painter::Sliced(float cornerScale) const {
    if (!picture_ || !picture_.Source().NineSlice()) return Whole();
    if (IsHidden()) return;
    const Slices& slices = *picture_.Source().NineSlice();
    const Vec2 natural = picture_.Size();
    const Vec2 scale = CornerScale(slices, natural, rect_.Size(), cornerScale);
    const AtlasRegion region = list_.RegionFor(picture_, toWorld_, {Vec2(0), natural * scale});

    // The cuts fall between whole texels, so that corners at their natural size stay sharp.
    const Vec2 low = glm::floor(slices.low / natural * region.pixels) / region.pixels;
    const Vec2 high = glm::floor(slices.high / natural * region.pixels) / region.pixels;
    const Grid source{Vec2(0), low, 1.0f - high, Vec2(1)};
    const Vec2 min = list_.Snap(toWorld_, rect_.min);
    const Vec2 max = list_.Snap(toWorld_, rect_.max);
    const Vec2 innerMin = list_.Snap(toWorld_, min + low * natural * scale);
    const Vec2 innerMax = list_.Snap(toWorld_, max - high * natural * scale);
    const Grid target{min, innerMin, glm::max(innerMin, innerMax), max};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            AddPiece(region, CellOf(source, column, row), CellOf(target, column, row));
        }
    }
}

void Painter::Scrolled(Vec2 shift) const {
    if (IsHidden()) return;
    const AtlasRegion region = list_.RegionFor(picture_, toWorld_, rect_);
    const Vec2 wrapped = glm::fract(shift);
    const Vec2 seam = rect_.min + wrapped * rect_.Size();
    // The middle cells are empty; the end of the picture comes before the seam and its start after it.
    const Grid source{1.0f - wrapped, Vec2(1), Vec2(0), 1.0f - wrapped};
    const Grid target{rect_.min, seam, seam, rect_.max};
    for (const std::size_t row : {0, 2}) {
        for (const std::size_t column : {0, 2}) {
            AddPiece(region, CellOf(source, column, row), CellOf(target, column, row));
        }
    }
}

void Painter::Sector(float share) const {
    if (IsHidden()) return;
    const AtlasRegion region = list_.RegionFor(picture_, toWorld_, rect_);
    const auto cornerAt = [&](Vec2 point) {
        return DrawList::Corner{toWorld_.Apply(rect_.min + point * rect_.Size()), UvAt(region, point)};
    };
    const auto rimAt = [&](float turn) { return cornerAt(OnRim(std::min(turn, share))); };
    for (const float start : {0.0f, 0.25f, 0.5f, 0.75f}) {
        if (start >= share) break;
        list_.AddQuad(region.texture,
                      {cornerAt(Vec2(0.5f)), rimAt(start), rimAt(start + 0.125f), rimAt(start + 0.25f)},
                      color_, blend_);
    }
}

}  // namespace tumbra
