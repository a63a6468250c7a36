#include "platform/sdl/Sdl.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace tumbra::platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flags_);
}

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace tumbra::platform
