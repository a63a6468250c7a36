/*
 * Stands in for a device: it hands its fake services to each run of the game and moves time by a
 * fixed step for each frame. The clock follows the frames and not real time, while the cost of
 * drawn frames is measured in real time. Services and files outlive a run, so a relaunched game
 * finds its data again.
 */
#include "tools/drive/HeadlessHost.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void FrameRecord::Add(double step, double draw, int drawCalls, bool opensScene) {
    ++frames;
    stepSeconds += step;
    drawSeconds += draw;
    mostDrawCalls = std::max(mostDrawCalls, drawCalls);
    if (opensScene) {
        longestSceneChange = std::max(longestSceneChange, step + draw);
        return;
    }
    longestFrame = std::max(longestFrame, step + draw);
    // The limit is about 0.033 s: 0.020 s of logic and 0.015 s of drawing make a stall, though
    // neither does alone.
    if (step + draw > kStallSeconds) ++stalls;
}

HeadlessHost::HeadlessHost(std::filesystem::path dataFolder)
    : files(std::move(dataFolder), [this](platform::FileStep step) { return faults.Next(step); }) {}

Host HeadlessHost::ForNewRun() {
    audio = {};
    // Hands out the current seed and then raises it: the first run gets 1 by default, the next 2.
    return {files, resources, clock, device, renderer, audio, ScreenSize(), seed++, developmentBuild};
}

void HeadlessHost::Step(Engine& engine) {
    clock.Advance(FromSeconds(1.0 / kFrameRate));
    // Without a record, frames are not drawn at all, which leaves just the game's logic to run.
    if (!drawnFrames) {
        engine.Step(kFrameSeconds);
        return;
    }
    // Read before the step, so that a scene change during this frame shows as a difference.
    const int scenesBefore = Scene::ChangeCount();
    const auto start = std::chrono::steady_clock::now();
    engine.Step(kFrameSeconds);
    const double step = SecondsSince(start);
    const auto drawStart = std::chrono::steady_clock::now();
    engine.Draw();
    renderer.Present();
    drawnFrames->Add(step, SecondsSince(drawStart), renderer.DrawCalls(),
                     Scene::ChangeCount() != scenesBefore);
}

int HeadlessHost::FramesIn(double seconds) {
    // Rounds up, but not for the error of a float such as 0.1f.
    constexpr double kTolerance = 1e-3;
    // 0.1f is slightly more than 0.1, and times 60 slightly more than 6; the tolerance keeps that
    // at 6 frames instead of 7. 0.51 s is 30.6 frames and gives 31.
    return static_cast<int>(std::ceil(seconds * kFrameRate - kTolerance));
}

void HeadlessHost::Apply(const Options& options) {
    // A seed that is not given leaves the present one, whereas the kind of build is always
    // overwritten.
    seed = options.seed.value_or(seed);
    developmentBuild = options.developmentBuild;
    if (options.size) SetScreenSize(options.size->width, options.size->height);
}

void HeadlessHost::SetScreenSize(int width, int height) {
    renderer.Resize(width, height);
}

Vec2 HeadlessHost::ScreenSize() const {
    return {renderer.Viewport().width, renderer.Viewport().height};
}

platform::Bitmap HeadlessHost::Shot(Engine& engine) {
    // Draws without a step, so taking a shot does not advance the game.
    engine.Draw();
    return renderer.ReadPixels();
}

void HeadlessHost::SaveShot(Engine& engine, const std::filesystem::path& file) {
    const std::string png = renderer.EncodePng(Shot(engine));
    // The flush brings a failed write to light inside the condition; otherwise it could happen
    // unnoticed when the stream closes.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace tumbra
