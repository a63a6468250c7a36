#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tumbra::platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return running_; }

private:
    std::uint32_t flags_;
    bool running_;
};

/// While it lives, standard error is discarded: the drivers that SDL tries in turn complain there at length.
class QuietDrivers {
public:
    QuietDrivers();
    ~QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;

private:
    int standardError_;
};

/// Throws a `std::runtime_error` that says what was tried and SDL's reason for failing.
[[noreturn]] void ThrowSdlError(std::string_view what);

}  // namespace tumbra::platform
