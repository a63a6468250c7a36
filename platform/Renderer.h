#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TexelAlphas.h"
#include "platform/TexelVersions.h"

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
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// Empty when they do not overlap.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - top)};
}

struct Vertex {
    float x = 0, y = 0;  ///< Pixels from the top left.
    Rgba color;
    float u = 0, v = 0;
};

enum class Blend { Alpha, Add };

/// Tells apart what the device holds at different times: no two are ever the same.
inline std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

/// A picture on the graphics device, transparent at first. It must not outlive its renderer.
class Texture {
public:
    Texture(int width, int height)
        : width_(width), height_(height), alphas_(width, height), versions_(width, height, id_) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Update(int x, int y, const Bitmap& pixels) {
        Write(x, y, pixels);
        alphas_.Update(x, y, pixels);
        versions_.Update({x, y, pixels.width, pixels.height}, NextVersion());
    }
    /// No other texture, made before or after, shares it.
    std::uint64_t Id() const { return id_; }
    /// When the pixels changed, of which these are a part.
    const TexelVersions& Versions() const { return versions_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Which of its pixels are wholly opaque, and which wholly clear.
    const TexelAlphas& Alphas() const { return alphas_; }

protected:
    virtual void Write(int x, int y, const Bitmap& pixels) = 0;

private:
    std::uint64_t id_ = NextVersion();
    int width_;
    int height_;
    TexelAlphas alphas_;
    TexelVersions versions_;
};

/// Draws textured triangles, and turns picture files into pixels and back.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;

    /// The frame is kept from one drawing to the next, so that a drawing may redo only some parts of it. The
    /// version changes whenever its pixels may have: with every drawing, a change of size or a loss of the
    /// device's memory. It is 0 while nothing is kept, and no other frame shares it.
    virtual std::uint64_t FrameVersion() const = 0;
    /// Starts drawing the whole frame. Each pixel must be filled or drawn over opaquely, since it holds
    /// whatever it held before. A frame that need not be kept, for the next one to draw over, may go straight
    /// to the screen, and then nothing is kept.
    virtual void BeginFrame(bool keep) = 0;
    /// Starts drawing a part of the kept frame again, as `BeginFrame` does the whole, and cuts every draw off
    /// at it until the next start.
    virtual void BeginPart(PixelRect part) = 0;
    /// Paints an area with an opaque colour, as far as it lies in the part drawn.
    virtual void Fill(PixelRect area, Rgba color) = 0;
    /// Whether a draw cut off by a clip gives, within it, the pixels that it gives uncut. When not, frames
    /// are drawn whole.
    virtual bool IsExact() = 0;
    /// One draw call.
    virtual void Draw(const Texture& texture, Blend blend, std::optional<PixelRect> clip,
                      std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// The frame as it is drawn now.
    virtual Bitmap ReadPixels() = 0;
    /// Shows the frame, unless it is shown already as it is.
    virtual void Present() = 0;
    /// While true, everything is drawn on a spare frame that is never shown, and `ReadPixels` reads that: for
    /// checking the kept frame against one drawn whole.
    virtual void DrawOnSpare(bool spare) = 0;

    /// Rasterises an SVG document to fill exactly the given size. Any thread may call it, several at once.
    virtual std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) = 0;
    /// Decodes a PNG or JPEG file; nothing when the bytes are neither.
    virtual std::optional<Bitmap> DecodeImage(std::string_view bytes) = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace tumbra::platform
