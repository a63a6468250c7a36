#pragma once

#include "platform/sdl/SdlRenderer.h"

namespace tumbra::platform {

/// Draws without a display. It uses OpenGL, whose pictures are the window's, and else (or with
/// SDL_RENDER_DRIVER=software) the coarser software renderer. Neither is started until something is drawn.
class OffscreenRenderer final : public SdlRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override { DropFrames(); }
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Resize(int width, int height);
    PixelRect Viewport() const override { return viewport_; }
    /// Waits until a new drawing is done, as a window's present does. Until then, drawing may only be queued.
    void Present() override;

private:
    SDL_Renderer* Output() override;
    bool StartOpenGl();
    void StartSoftware();

    PixelRect viewport_;
    std::optional<SdlSubsystem> video_;
    // A renderer needs one of these two to exist, but all drawing goes to the kept frame.
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
};

}  // namespace tumbra::platform
