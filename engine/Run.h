#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Math.h"
#include "platform/DateTime.h"
#include "platform/Random.h"

namespace tumbra {

/// The clocks of the run. Game time is real time scaled by the time scale.
class Time {
public:
    /// Game seconds of this frame.
    static float Delta();
    /// Game seconds since the launch.
    static double Now();
    static float RealDelta();
    static double RealNow();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The device's local date and time.
    static DateTime LocalDate();
    static DateTime UtcDate();
};

/// The game's part of the display, in pixels. Screen positions count from the bottom left.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    /// Height divided by width.
    static float Ratio() { return Height() / Width(); }
};

/// The running app.
class App {
public:
    static bool IsDevelopmentBuild();
    static bool IsOnline();
    /// Asks the host to end the run after this frame.
    static void Quit();
    static bool WantsToQuit();
};

/// What the run holds now. Long play that leaves these level leaks nothing.
struct LiveCounts {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t timedCalls = 0;
    std::size_t tweens = 0;
};
LiveCounts CountLive();

/// Draws that decide the game: rows, colours, targets, rewards.
platform::Random& BoardRandom();
/// Draws that only decorate, so that a sparkle more or less never changes the game.
platform::Random& DecorRandom();
/// Draws for identifiers and keys.
platform::Random& IdRandom();

/// What the classes above read. Only the engine writes it.
struct RunState {
    explicit RunState(std::uint64_t seed) : board(seed, 0), decor(seed, 1), ids(seed, 2) {}

    platform::Random board;
    platform::Random decor;
    platform::Random ids;
    double gameTime = 0;
    double realTime = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    Vec2 screenSize{0};
    bool developmentBuild = false;
    bool wantsToQuit = false;
};

}  // namespace tumbra
