#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/fake/Fakes.h"
#include "platform/fake/FileFaults.h"
#include "platform/fake/PatchedResources.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace tumbra {

/// What the frames of a host that draws them, as a window does, have cost so far.
struct FrameRecord {
    /// Two frames of a window's: what a player sees as a stall.
    static constexpr double kStallSeconds = 2.0 / 60;

    /// A frame that opens a scene is a scene change, which has an aim of its own, and no stall.
    void Add(double stepSeconds, double drawSeconds, int drawCalls, bool opensScene);

    std::int64_t frames = 0;
    double stepSeconds = 0;  ///< All frames' logic.
    double drawSeconds = 0;
    double longestFrame = 0;  ///< Logic and drawing, in seconds, of a frame within a scene.
    double longestSceneChange = 0;
    int mostDrawCalls = 0;
    int stalls = 0;
};

/// A device without window, speaker or real time. It lasts while runs of the game come and go.
class HeadlessHost {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kFrameSeconds = 1.0f / kFrameRate;

    explicit HeadlessHost(std::filesystem::path dataFolder);

    /// The host for the next run. Each has a seed of its own, so that a relaunch repeats no draws.
    Host ForNewRun();

    /// Runs one frame, and moves the calendar with it.
    void Step(Engine& engine);
    static int FramesIn(double seconds);

    /// Takes the seed, the kind of build and the screen size that the options give.
    void Apply(const Options& options);
    void SetScreenSize(int width, int height);
    Vec2 ScreenSize() const;
    platform::Bitmap Shot(Engine& engine);
    /// Writes a PNG file. Throws when it cannot.
    void SaveShot(Engine& engine, const std::filesystem::path& file);

    std::uint64_t seed = 1;  ///< Of the next run.
    bool developmentBuild = false;
    /// When there is one, every frame is drawn as well and timed into it.
    std::optional<FrameRecord> drawnFrames;

    platform::FileFaults faults;
    platform::DiskFiles files;
    platform::PatchedResources resources;
    platform::FakeClock clock;
    platform::FakeDevice device;
    platform::RecordingAudio audio;
    platform::OffscreenRenderer renderer{750, 1334};
};

}  // namespace tumbra
