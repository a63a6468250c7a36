#include "engine/render/QuadGeometry.h"

#include <algorithm>
#include <cmath>

namespace tumbra {
namespace {

using platform::Blend;
using platform::Intersection;
using platform::PixelRect;
using platform::Vertex;

/// Positions agree to a hundredth of a pixel, and texture places to a millionth, though rounded apart.
constexpr float kPixelTolerance = 0.01f;
constexpr float kUvTolerance = 1e-6f;
/// In square pixels: a quad of less has no texture map.
constexpr float kLeastMappedArea = 1e-3f;

constexpr std::uint8_t kOpaque = 255;

}  // namespace

Span SpanWithin(std::span<const Vertex> corners, float top, float bottom) {
    Span span;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vertex& from = corners[index];
        const Vertex& to = corners[(index + 1) % corners.size()];
        float start = 0;
        float end = 1;
        const float rise = to.y - from.y;
        if (rise == 0) {
            if (from.y < top || from.y > bottom) continue;
        } else {
            const float atTop = (top - from.y) / rise;
            const float atBottom = (bottom - from.y) / rise;
            start = std::max(start, std::min(atTop, atBottom));
            end = std::min(end, std::max(atTop, atBottom));
            if (start > end) continue;
        }
        for (const float share : {start, end}) {
            const float x = from.x + (to.x - from.x) * share;
            span.min = std::min(span.min, x);
            span.max = std::max(span.max, x);
        }
    }
    return span;
}

bool IsUpright(std::span<const Vertex> corners) {
    return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
           corners[3].x == corners[0].x;
}

PixelRect TexelsRead(std::span<const Vertex> corners, const platform::Texture& texture, int margin) {
    const Vec2 size(texture.Width(), texture.Height());
    Vec2 least(std::numeric_limits<float>::infinity());
    Vec2 most(-std::numeric_limits<float>::infinity());
    for (const Vertex& corner : corners) {
        least = glm::min(least, Vec2(corner.u, corner.v));
        most = glm::max(most, Vec2(corner.u, corner.v));
    }
    const glm::ivec2 first = glm::ivec2(glm::floor(least * size - 0.5f)) + 1 - margin;
    const glm::ivec2 last = glm::ivec2(glm::floor(most * size - 0.5f)) + margin;
    return Intersection({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1},
                        {0, 0, texture.Width(), texture.Height()});
}

std::optional<TextureMap> MapOf(std::span<const Vertex> corners, const platform::Texture& texture,
                                int margin) {
    const auto at = [&](std::size_t index) { return Vec2(corners[index].x, corners[index].y); };
    const auto uvAt = [&](std::size_t index) { return Vec2(corners[index].u, corners[index].v); };
    const bool isParallelogram =
        glm::all(glm::lessThanEqual(glm::abs(at(0) + at(2) - at(1) - at(3)), Vec2(kPixelTolerance))) &&
        glm::all(glm::lessThanEqual(glm::abs(uvAt(0) + uvAt(2) - uvAt(1) - uvAt(3)), Vec2(kUvTolerance)));
    const Vec2 alongS = at(1) - at(0);
    const Vec2 alongT = at(3) - at(0);
    // A quad all but flat would take a pixel to texels beyond any number.
    if (!isParallelogram || std::abs(alongS.x * alongT.y - alongS.y * alongT.x) < kLeastMappedArea) {
        return std::nullopt;
    }

    const Vec2 size(texture.Width(), texture.Height());
    const PixelRect all = TexelsRead(corners, texture, margin);
    // From a pixel to its shares of the two edges, and on to texels.
    const float determinant = alongS.x * alongT.y - alongS.y * alongT.x;
    const Vec2 uvS = (uvAt(1) - uvAt(0)) * size;
    const Vec2 uvT = (uvAt(3) - uvAt(0)) * size;
    const Vec2 perX = (uvS * alongT.y - uvT * alongS.y) / determinant;
    const Vec2 perY = (uvT * alongS.x - uvS * alongT.x) / determinant;
    const Vec2 origin = uvAt(0) * size - at(0).x * perX - at(0).y * perY;
    return TextureMap{origin, perX, perY, all, margin};
}

PixelRect TextureMap::TexelsUnder(const PixelRect& pixels) const {
    // A pixel more each way, for the rounding of the software renderer. The extremes lie at the corners.
    const Vec2 from =
        origin + static_cast<float>(pixels.x - 1) * perX + static_cast<float>(pixels.y - 1) * perY;
    const Vec2 acrossX = static_cast<float>(pixels.width + 2) * perX;
    const Vec2 acrossY = static_cast<float>(pixels.height + 2) * perY;
    // Held near the quad's texels, so that a great stretch leaves the texels' numbers in range.
    const Vec2 low(all.x - margin, all.y - margin);
    const Vec2 high(all.x + all.width + margin, all.y + all.height + margin);
    const Vec2 least = glm::clamp(from + glm::min(acrossX, Vec2(0)) + glm::min(acrossY, Vec2(0)), low, high);
    const Vec2 most = glm::clamp(from + glm::max(acrossX, Vec2(0)) + glm::max(acrossY, Vec2(0)), low, high);
    const glm::ivec2 first = glm::ivec2(glm::floor(least - 0.5f)) + 1 - margin;
    const glm::ivec2 last = glm::ivec2(glm::floor(most - 0.5f)) + margin;
    return Intersection({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1}, all);
}

std::optional<PixelRect> CoveredBy(std::span<const Vertex> corners, Blend blend,
                                   const std::optional<PixelRect>& clip) {
    const bool isOpaque =
        std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == kOpaque; });
    if (blend != Blend::Alpha || !isOpaque || !IsUpright(corners)) return std::nullopt;
    const auto [left, right] = std::minmax({corners[0].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[2].y});
    // A pixel in from each edge, against the rounding of the software renderer and the device's edge rules.
    const int inLeft = static_cast<int>(std::ceil(left)) + 1;
    const int inTop = static_cast<int>(std::ceil(top)) + 1;
    PixelRect inside{inLeft, inTop, static_cast<int>(std::floor(right)) - 1 - inLeft,
                     static_cast<int>(std::floor(bottom)) - 1 - inTop};
    if (clip) inside = Intersection(inside, *clip);
    if (inside.IsEmpty()) return std::nullopt;
    return inside;
}

}  // namespace tumbra
