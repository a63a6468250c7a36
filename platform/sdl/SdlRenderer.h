#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/Renderer.h"
#include "platform/sdl/Sdl.h"

namespace tumbra::platform {

/// What drawing into a window and drawing off screen have in common. The frame is drawn on a texture of the
/// game's size, which is kept from one drawing to the next.
class SdlRenderer : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int width, int height) override;

    std::uint64_t FrameVersion() const override;
    void BeginFrame(bool keep) override;
    void BeginPart(PixelRect part) override;
    void Fill(PixelRect area, Rgba color) override;
    /// Not so for the software renderer, which rounds the texture places to whole texels, and whose scaled
    /// copies take them from elsewhere when cut.
    bool IsExact() override;
    void Draw(const Texture& texture, Blend blend, std::optional<PixelRect> clip,
              std::span<const Vertex> vertices, std::span<const int> indices) override;
    Bitmap ReadPixels() override;
    void DrawOnSpare(bool spare) override;

    std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) override;
    std::optional<Bitmap> DecodeImage(std::string_view bytes) override;
    std::string EncodePng(const Bitmap& bitmap) override;

    /// The game's part of the output.
    virtual PixelRect Viewport() const = 0;

    /// How many times the frame last drawn has gone to the device, which costs more than what is drawn.
    int DrawCalls() const { return drawCalls_; }

protected:
    /// The device.
    virtual SDL_Renderer* Output() = 0;
    /// The device, made ready to draw straight on what it shows, or null when it shows nothing.
    virtual SDL_Renderer* Screen() { return nullptr; }
    /// Whether the last frame was drawn straight on the screen.
    bool IsOnScreen() const { return onScreen_; }
    /// The device, drawing on the kept frame or on the spare, either of which it makes anew for a new size.
    SDL_Renderer* Target();
    /// Nothing before the first drawing.
    SDL_Texture* KeptFrame() const { return frame_.texture.get(); }
    /// Whether the kept frame has been drawn on since the last call.
    bool TakeNewDrawing() { return std::exchange(isNew_, false); }
    /// Has the next drawing be whole, as the device has lost the kept frame.
    void ForgetFrame() { frame_.version = 0; }
    /// Before the device goes, which the textures must not outlive.
    void DropFrames();

private:
    struct Kept {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;  ///< 0 until it is drawn whole.
    };

    Kept& Current() { return onSpare_ ? spare_ : frame_; }
    /// Asked of the device once, as it never changes.
    bool IsSoftwareOutput();
    /// Counts a drawing on the frame that is shown, whose draw calls count from its start.
    void NoteDrawing(bool isWhole);

    Kept frame_;
    Kept spare_;
    bool onSpare_ = false;
    bool onScreen_ = false;
    std::optional<PixelRect> part_;
    bool isNew_ = false;
    /// The positions handed to the software renderer.
    std::vector<float> wholePixels_;
    int drawCalls_ = 0;
    std::optional<bool> isSoftware_;
};

}  // namespace tumbra::platform
