#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/sdl/Pictures.h"

namespace tumbra::platform {
namespace {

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
        : Texture(width, height),
          texture_(
              SDL_CreateTexture(output, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
        if (!texture_) ThrowSdlError("cannot create a texture");
        SDL_SetTextureScaleMode(Native(), SDL_ScaleModeLinear);
        Clear(width, height);
    }

    void Write(int x, int y, const Bitmap& pixels) override {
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

std::uint64_t SdlRenderer::FrameVersion() const {
    const PixelRect viewport = Viewport();
    const bool fits = frame_.width == viewport.width && frame_.height == viewport.height;
    return frame_.texture && fits ? frame_.version : 0;
}

SDL_Renderer* SdlRenderer::Target() {
    SDL_Renderer* output = Output();
    if (onScreen_ && !onSpare_) return SDL_GetRenderTarget(output) == nullptr ? output : Screen();
    Kept& kept = Current();
    const PixelRect viewport = Viewport();
    bool isFresh = false;
    if (!kept.texture || kept.width != viewport.width || kept.height != viewport.height) {
        kept = {};
        kept.texture.reset(SDL_CreateTexture(output, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             viewport.width, viewport.height));
        if (!kept.texture) ThrowSdlError("cannot create the frame");
        kept.width = viewport.width;
        kept.height = viewport.height;
        // It is shown pixel for pixel, and it covers what lies beneath.
        SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept.texture.get(), SDL_ScaleModeNearest);
        isFresh = true;
    }
    if (SDL_GetRenderTarget(output) != kept.texture.get() &&
        SDL_SetRenderTarget(output, kept.texture.get()) != 0) {
        ThrowSdlError("cannot draw on the frame");
    }
    // A new texture holds whatever the device's memory did, which no pixel may show.
    if (isFresh) {
        SDL_SetRenderDrawColor(output, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(output);
    }
    return output;
}

void SdlRenderer::DropFrames() {
    frame_ = {};
    spare_ = {};
}

void SdlRenderer::NoteDrawing(bool isWhole) {
    Kept& kept = Current();
    if (isWhole || kept.version != 0) kept.version = NextVersion();
    if (onSpare_) return;
    if (isWhole || !isNew_) drawCalls_ = 0;
    isNew_ = true;
}

void SdlRenderer::BeginFrame(bool keep) {
    part_.reset();
    // Drawing on the spare leaves where the frame was drawn as it is, for the window to show it.
    if (!onSpare_) onScreen_ = !keep && Screen() != nullptr;
    if (onScreen_ && !onSpare_) {
        frame_.version = 0;
        drawCalls_ = 0;
        isNew_ = true;
        return;
    }
    Target();
    NoteDrawing(true);
}

void SdlRenderer::BeginPart(PixelRect part) {
    onScreen_ = false;
    Target();
    NoteDrawing(false);
    part_ = part;
}

void SdlRenderer::Fill(PixelRect area, Rgba color) {
    if (part_) area = Intersection(area, *part_);
    if (area.IsEmpty()) return;
    SDL_Renderer* output = Target();
    const SDL_Rect rect = ToSdl(area);
    SDL_RenderSetClipRect(output, &rect);
    if (!onSpare_) ++drawCalls_;
    SDL_SetRenderDrawBlendMode(output, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(output, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(output, &rect);
}

bool SdlRenderer::IsExact() {
    return !IsSoftwareOutput();
}

bool SdlRenderer::IsSoftwareOutput() {
    if (!isSoftware_) {
        SDL_Renderer* output = Output();
        if (!output) return false;
        isSoftware_ = IsSoftware(output);
    }
    return *isSoftware_;
}

void SdlRenderer::DrawOnSpare(bool spare) {
    onSpare_ = spare;
    part_.reset();
}

void SdlRenderer::Draw(const Texture& texture, Blend blend, std::optional<PixelRect> clip,
                       std::span<const Vertex> vertices, std::span<const int> indices) {
    if (part_) clip = clip ? Intersection(*clip, *part_) : *part_;
    // SDL takes an empty clip for none at all.
    if (indices.empty() || (clip && clip->IsEmpty())) return;

    SDL_Renderer* output = Target();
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
    if (IsSoftwareOutput()) {
        wholePixels_.clear();
        for (const Vertex& vertex : vertices) {
            wholePixels_.insert(wholePixels_.end(), {std::round(vertex.x), std::round(vertex.y)});
        }
        positions = wholePixels_.data();
        positionStride = 2 * sizeof(float);
    }
    if (!onSpare_) ++drawCalls_;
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
    SDL_Renderer* output = Target();
    const PixelRect viewport = Viewport();
    // The kept frames have the viewport's size; on the screen, SDL reads from within the viewport.
    const SDL_Rect area{0, 0, viewport.width, viewport.height};
    Bitmap frame = BlankBitmap(area.w, area.h);
    if (SDL_RenderReadPixels(output, &area, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), PitchOf(frame)) !=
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
