/*
 * Runs the game for a host. The constructor registers the host's interfaces and the run state;
 * after that each Step sets the clocks, then runs posted actions, input, components, timed work
 * and tweens in a fixed order, and ends by saving settings. Instances are looked up in the
 * registry held here, so they last no longer than the engine.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Run.h"
#include "engine/base/MainThread.h"
#include "engine/data/StoredSettings.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/motion/TweenRunner.h"
#include "engine/render/Frame.h"
#include "engine/scene/GameHold.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/sound/Mixer.h"
#include "engine/ui/Button.h"

namespace tumbra {
namespace {

// A step of 0.25 s counts as 0.1 s and a negative one as 0. At a time scale of 2 game time then
// moves by 0.2 s, or stays put during a hold while real time goes on.
void AdvanceClocks(float seconds) {
    RunState& run = Service<RunState>();
    run.realDelta = std::clamp(seconds, 0.0f, Engine::kLongestStep);
    run.gameDelta = GameHold::IsActive() ? 0 : run.realDelta * run.timeScale;
    run.realTime += run.realDelta;
    run.gameTime += run.gameDelta;
    ++run.frameCount;
}

}  // namespace

Engine::Engine(const Host& host) {
    registry_.Lend(host.files);
    registry_.Lend(host.resources);
    registry_.Lend(host.clock);
    registry_.Lend(host.device);
    registry_.Lend(host.renderer);
    registry_.Lend(host.audio);

    RunState& run = registry_.Provide(std::make_shared<RunState>(host.seed));
    run.screenSize = host.screenSize;
    run.developmentBuild = host.developmentBuild;
    // Made first so that they go last: other threads post to the one, and everything refers to the other.
    registry_.Get<MainThread>();
    registry_.Get<World>();
    Mixer::Prepare();
}

// Components go before the single instances that their destructors may still use.
Engine::~Engine() {
    registry_.Get<World>().RootList().clear();
}

void Engine::Step(float seconds) {
    World& world = Single<World>();
    Scheduler& scheduler = Single<Scheduler>();
    TweenRunner& tweens = Single<TweenRunner>();
    AdvanceClocks(seconds);

    Single<MainThread>().RunPosted();
    Single<Input>().Dispatch();
    world.StartNewComponents();
    tweens.StartDue();
    world.Update();
    scheduler.Step();
    tweens.Step();
    BoxCollider::CheckTriggers();
    world.LateUpdate();
    scheduler.EndFrame();
    // What this frame has made is started before it is first drawn.
    world.StartNewComponents();
    world.FlushDestroyed();
    Single<SceneDirector>().Step();
    StoredSettings::Save();
}

void Engine::Draw() {
    const ButtonLooks looks;
    DrawFrame();
}

void Engine::SetScreenSize(Vec2 pixels) {
    // The new size is stored before the notice goes out, so a component that asks Screen::Size
    // gets the new one; an unchanged size sends nothing.
    if (std::exchange(Service<RunState>().screenSize, pixels) != pixels) Single<World>().NotifyScreenResize();
}

void Engine::SetFocus(bool focused) {
    if (!focused) Single<Input>().Cancel();
    Single<World>().NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (paused) Single<Input>().Cancel();
    Single<World>().NotifyPause(paused);
    StoredSettings::Save();
}

void Engine::Shutdown() {
    // Quit is announced before the scenes are unloaded, and the save comes last to include
    // settings changed by either step.
    Single<World>().NotifyQuit();
    Single<SceneDirector>().UnloadAll();
    StoredSettings::Save();
}

}  // namespace tumbra
