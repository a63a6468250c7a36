/*
 * Ties SDL's objects, its subsystems and a muted standard error to C++ lifetimes, and turns SDL's
 * last error into an exception.
 */
#include "platform/sdl/Sdl.h"

#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace tumbra::platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit.
    if (running_) SDL_QuitSubSystem(flags_);
}

QuietDrivers::QuietDrivers() : standardError_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy there would be no way back, so standard error is then left alone.
    if (standardError_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietDrivers::~QuietDrivers() {
    ::dup2(standardError_, STDERR_FILENO);
    ::close(standardError_);
}

// Call it straight after the failure, since a later SDL call may replace the error text.
void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace tumbra::platform
