/*
 * Gives the game static access to the run's state, whose clocks the engine sets at the start of
 * each step, so their readings stay the same through a frame. Setters only store a value. Each
 * call looks up the current run and throws when there is none.
 */
#include "engine/Run.h"

#include <algorithm>

#include "engine/base/Registry.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace tumbra {
namespace {

RunState& State() {
    return Service<RunState>();
}

}  // namespace

float Time::Delta() {
    return State().gameDelta;
}

double Time::Now() {
    return State().gameTime;
}

float Time::RealDelta() {
    return State().realDelta;
}

double Time::RealNow() {
    return State().realTime;
}

std::int64_t Time::FrameCount() {
    return State().frameCount;
}

float Time::Scale() {
    return State().timeScale;
}

// A negative scale becomes 0, so game time can stop but not run backwards. The new scale counts
// from the next step, as this frame's delta is already worked out.
void Time::SetScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}

int Time::TargetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 1);
}

DateTime Time::LocalDate() {
    return Service<platform::Clock>().Now();
}

DateTime Time::UtcDate() {
    return Service<platform::Clock>().UtcNow();
}

Vec2 Screen::Size() {
    return State().screenSize;
}

bool App::IsDevelopmentBuild() {
    return State().developmentBuild;
}

bool App::IsOnline() {
    return Service<platform::Device>().IsOnline();
}

void App::Quit() {
    State().wantsToQuit = true;
}

bool App::WantsToQuit() {
    return State().wantsToQuit;
}

LiveCounts CountLive() {
    const Scheduler& scheduler = Single<Scheduler>();
    return {Single<World>().ObjectCount(), scheduler.RoutineCount(), scheduler.CallCount(),
            Single<TweenRunner>().Count()};
}

// Returns the run's own generator by reference, so each draw shifts the ones that follow.
platform::Random& BoardRandom() {
    return State().board;
}

platform::Random& DecorRandom() {
    return State().decor;
}

platform::Random& IdRandom() {
    return State().ids;
}

}  // namespace tumbra
