#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Registry.h"

namespace tumbra {

namespace platform {
class Audio;
class Clock;
class Device;
class Files;
class Renderer;
class Resources;
}  // namespace platform

/// What the engine needs of the outside. All of it outlives the engine; the game reaches each interface
/// through `Service<T>()`.
struct Host {
    platform::Files& files;
    platform::Resources& resources;
    platform::Clock& clock;
    platform::Device& device;
    platform::Renderer& renderer;
    platform::Audio& audio;
    Vec2 screenSize{750, 1334};
    std::uint64_t seed = 0;
    bool developmentBuild = false;
};

/// One run of the game, as its host drives it. Destroying the engine drops the run without a word to any
/// component, as a killed process would; `Shutdown` is the orderly way out.
class Engine {
public:
    /// A longer frame advances the game by only this many seconds.
    static constexpr float kLongestStep = 0.1f;

    explicit Engine(const Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame's logic.
    void Step(float seconds);
    /// Draws the frame. The host then presents it or reads it back.
    void Draw();

    void SetScreenSize(Vec2 pixels);
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    /// Tells every component that the app quits, then destroys all objects.
    void Shutdown();

    Registry& Instances() { return registry_; }

private:
    Registry registry_;
};

}  // namespace tumbra
