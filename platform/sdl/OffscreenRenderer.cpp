/*
 * Starts a renderer without a display on first use and reports finished frames without showing
 * them. Output tries OpenGL on a hidden window, then falls back to a software renderer on a tiny
 * surface, and keeps whichever started.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <cstdint>

#include <SDL.h>

namespace tumbra::platform {

OffscreenRenderer::OffscreenRenderer(int width, int height) : viewport_{0, 0, width, height} {}

void OffscreenRenderer::Resize(int width, int height) {
    viewport_ = {0, 0, width, height};
}

void OffscreenRenderer::Present() {
    if (!TakeNewDrawing()) return;
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // Reading a pixel back makes SDL send its queued commands and wait for their result, so one
    // pixel is enough.
    if (SDL_RenderReadPixels(Target(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0) {
        ThrowSdlError("cannot finish the frame");
    }
}

SDL_Renderer* OffscreenRenderer::Output() {
    if (!renderer_ && !StartOpenGl()) StartSoftware();
    return renderer_.get();
}

bool OffscreenRenderer::StartOpenGl() {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && std::string_view(wanted) == "software") return false;

    // The override priority wins even over a video driver that the environment names.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!video_.emplace(SDL_INIT_VIDEO).IsRunning()) return false;
    window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window_) return false;
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    return renderer_ != nullptr;
}

void OffscreenRenderer::StartSoftware() {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    // Creation also fails on a null surface, so this check covers both steps above.
    if (!renderer_) ThrowSdlError("cannot create a renderer");
}

}  // namespace tumbra::platform
