#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/sdl/Pictures.h"

namespace tumbra::platform {
namespace {

/// Fills the bars beside the game in a window of another shape.
constexpr Rgba kBarColor{0x1c, 0x12, 0x2e, 0xff};

bool IsSoftware(SDL_Renderer* output) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(output, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* output, int width, int height)
        : texture_(
              SDL_CreateTexture(output, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
        if (!texture_) ThrowSdlError("cannot create a texture");
        SDL_SetTextureScaleMode(Native(), SDL_ScaleModeLinear);
        Clear(width, height);
    }

    void Update(int x, int y, const Bitmap& pixels) override {
        const SDL_Rect area{x, y, pixels.width, pixels.height};
        SDL_UpdateTexture(Native(), &area, pixels.pixels.data(), PitchOf(pixels));
    }

    SDL_Texture* Native() const { return texture_.get(); }

private:
    /// A band at a time, since a whole page of blank pixels would double the memory that it takes for a
    /// moment.
    void Clear(int width, int height) {
        const Bitmap band = BlankBitmap(width, std::min(height, kClearedRows));
        for (int top = 0; top < height; top += band.height) {
            const SDL_Rect area{0, top, width, std::min(band.height, height - top)};
            SDL_UpdateTexture(Native(), &area, band.pixels.data(), PitchOf(band));
        }
    }

    static constexpr int kClearedRows = 64;

    SdlPtr<SDL_Texture> texture_;
};

}  // namespace

std::unique_ptr<Texture> SdlRenderer::CreateTexture(int width, int height) {
    return std::make_unique<SdlTexture>(Output(), width, height);
}

void SdlRenderer::BeginFrame(Rgba background) {
    drawCalls_ = 0;
    SDL_Renderer* output = Output();
    const SDL_Rect viewport = ToSdl(Viewport());
    SDL_RenderSetViewport(output, &viewport);
    SDL_RenderSetClipRect(output, nullptr);
    SDL_SetRenderDrawColor(output, kBarColor.r, kBarColor.g, kBarColor.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(output);
    SDL_SetRenderDrawColor(output, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(output, nullptr);
}

void SdlRenderer::Draw(const Texture& texture, Blend blend, std::optional<PixelRect> clip,
                       std::span<const Vertex> vertices, std::span<const int> indices) {
    // SDL takes an empty clip for none at all.
    if (indices.empty() || (clip && (clip->width <= 0 || clip->height <= 0))) return;

    SDL_Renderer* output = Output();
    const SDL_Rect clipRect = ToSdl(clip.value_or(PixelRect{}));
    SDL_RenderSetClipRect(output, clip ? &clipRect : nullptr);

    // NOLINTNEXTLINE(*-static-cast-downcast): this renderer made every texture that it is given.
    SDL_Texture* native = static_cast<const SdlTexture&>(texture).Native();
    SDL_SetTextureBlendMode(native, blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    const float* positions = &first.x;
    int positionStride = kStride;
    // The software renderer has no sub-pixel coverage: two parts of a picture that meet a hair's breadth
    // apart, as a nine-slice's do, would leave a line of background between them. Whole pixels close it.
    if (IsSoftware(output)) {
        wholePixels_.clear();
        for (const Vertex& vertex : vertices) {
            wholePixels_.insert(wholePixels_.end(), {std::round(vertex.x), std::round(vertex.y)});
        }
        positions = wholePixels_.data();
        positionStride = 2 * sizeof(float);
    }
    ++drawCalls_;
    // NOLINTNEXTLINE(readability-suspicious-call-argument): positions and colours have strides of their own.
    if (SDL_RenderGeometryRaw(output, native, positions, positionStride,
                              // NOLINTNEXTLINE(*-reinterpret-cast): the two colour types have one layout.
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int)) != 0) {
        ThrowSdlError("cannot draw");
    }
}

Bitmap SdlRenderer::ReadPixels() {
    const SDL_Rect area = ToSdl(Viewport());
    Bitmap frame = BlankBitmap(area.w, area.h);
    if (SDL_RenderReadPixels(Output(), &area, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), PitchOf(frame)) !=
        0) {
        ThrowSdlError("cannot read the screen");
    }
    for (Rgba& pixel : frame.pixels) {
        pixel.a = SDL_ALPHA_OPAQUE;
    }
    return frame;
}

std::optional<Bitmap> SdlRenderer::RasterizeSvg(std::string_view svg, int width, int height) {
    return BitmapFromSvg(svg, width, height);
}

std::optional<Bitmap> SdlRenderer::DecodeImage(std::string_view bytes) {
    return BitmapFromImage(bytes);
}

std::string SdlRenderer::EncodePng(const Bitmap& bitmap) {
    return PngFromBitmap(bitmap);
}

}  // namespace tumbra::platform
