#pragma once

#include <vector>

#include "platform/Renderer.h"
#include "platform/sdl/Sdl.h"

namespace tumbra::platform {

/// What drawing into a window and drawing off screen have in common.
class SdlRenderer : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int width, int height) override;

    void BeginFrame(Rgba background) override;
    void Draw(const Texture& texture, Blend blend, std::optional<PixelRect> clip,
              std::span<const Vertex> vertices, std::span<const int> indices) override;
    Bitmap ReadPixels() override;

    std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) override;
    std::optional<Bitmap> DecodeImage(std::string_view bytes) override;
    std::string EncodePng(const Bitmap& bitmap) override;

    /// The game's part of the output.
    virtual PixelRect Viewport() const = 0;

    /// How many times the current frame has gone to the device so far, which costs more than what is drawn.
    int DrawCalls() const { return drawCalls_; }

protected:
    /// The device, ready to be drawn on.
    virtual SDL_Renderer* Output() = 0;

private:
    /// The positions handed to the software renderer.
    std::vector<float> wholePixels_;
    int drawCalls_ = 0;
};

}  // namespace tumbra::platform
