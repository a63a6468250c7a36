#pragma once

// Where a quad, given by its four corners in order around it, lies on the screen and on its texture.

#include <limits>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "platform/Renderer.h"

namespace tumbra {

/// Where a quad lies across some rows: nothing while `min` is past `max`.
struct Span {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();
};

/// Where a convex quad lies across a band of rows, `top` to `bottom`: its extremes there are those of its
/// edges cut off at the band.
Span SpanWithin(std::span<const platform::Vertex> corners, float top, float bottom);

bool IsUpright(std::span<const platform::Vertex> corners);

/// The texels that a quad reads, and `margin` more each way beyond those that its texture places fall
/// between.
platform::PixelRect TexelsRead(std::span<const platform::Vertex> corners, const platform::Texture& texture,
                               int margin);

/// How a quad whose corners make a parallelogram lays its texture on the screen: a texel's place is
/// `origin + x * perX + y * perY` for a pixel's.
struct TextureMap {
    Vec2 origin;
    Vec2 perX, perY;
    platform::PixelRect all;  ///< The texels that the whole quad reads.
    int margin;               ///< Texels read beyond those that the texture places fall between.

    /// The texels that filtering reads for the pixels of a rectangle, as far as they are on the quad.
    platform::PixelRect TexelsUnder(const platform::PixelRect& pixels) const;
};

/// None for a quad that is not a parallelogram, or all but flat.
std::optional<TextureMap> MapOf(std::span<const platform::Vertex> corners, const platform::Texture& texture,
                                int margin);

/// The pixels that an opaque picture would hide whole: none unless the quad stands upright, its corners
/// opaque.
std::optional<platform::PixelRect> CoveredBy(std::span<const platform::Vertex> corners, platform::Blend blend,
                                             const std::optional<platform::PixelRect>& clip);

}  // namespace tumbra
