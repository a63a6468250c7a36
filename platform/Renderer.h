#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra::platform {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in rows from the top, with straight (not premultiplied) alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// A rectangle in pixels from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    float x = 0, y = 0;  ///< Pixels from the top left.
    Rgba color;
    float u = 0, v = 0;
};

enum class Blend { Alpha, Add };

/// A picture on the graphics device, transparent at first. It must not outlive its renderer.
class Texture {
public:
    virtual ~Texture() = default;

    virtual void Update(int x, int y, const Bitmap& pixels) = 0;
};

/// Draws textured triangles, and turns picture files into pixels and back.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;

    virtual void BeginFrame(Rgba background) = 0;
    /// One draw call.
    virtual void Draw(const Texture& texture, Blend blend, std::optional<PixelRect> clip,
                      std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// What has been drawn since `BeginFrame`.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;

    /// Rasterises an SVG document to fill exactly the given size. Any thread may call it, several at once.
    virtual std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) = 0;
    /// Decodes a PNG or JPEG file; nothing when the bytes are neither.
    virtual std::optional<Bitmap> DecodeImage(std::string_view bytes) = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace tumbra::platform
