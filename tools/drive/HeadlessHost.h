#pragma once

#include <cstdint>
#include <filesystem>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/fake/Fakes.h"
#include "platform/fake/FileFaults.h"
#include "platform/fake/PatchedResources.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace tumbra {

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

    platform::FileFaults faults;
    platform::DiskFiles files;
    platform::PatchedResources resources;
    platform::FakeClock clock;
    platform::FakeDevice device;
    platform::RecordingAudio audio;
    platform::OffscreenRenderer renderer{750, 1334};
};

}  // namespace tumbra
