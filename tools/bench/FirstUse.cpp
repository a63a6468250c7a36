// Each scene loaded, and each template opened over a game in play, for the first time in a run. The aims:
// 100 ms for the change and its first picture; at most 40 draw calls, also in the frames that bring the
// dialog in.

#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/desktop/DiskResources.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/BoardPlay.h"

namespace tumbra {
namespace {

constexpr int kRuns = 3;
constexpr double kSettlingSeconds = 1;
constexpr double kMilliseconds = 1e3;

/// Times the first change in a fresh run each iteration, and then the frames that follow it.
template <typename Prepare, typename Change>
void TimeFirstUse(benchmark::State& state, Prepare prepare, Change change) {
    const platform::TemporaryFolder folder;
    HeadlessHost host(folder.Path());
    Driver driver(host);
    double longestAfter = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto run : state) {
        host.drawnFrames.reset();
        driver.Relaunch();
        SkipIntroductions();
        prepare(driver);
        host.drawnFrames.emplace();
        const auto start = std::chrono::steady_clock::now();
        change(driver);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, host.drawnFrames->mostDrawCalls);
        host.drawnFrames.emplace();
        driver.Wait(kSettlingSeconds);
        longestAfter = std::max(longestAfter, host.drawnFrames->longestFrame);
        drawCalls = std::max(drawCalls, host.drawnFrames->mostDrawCalls);
    }
    state.counters["longestAfterMs"] = longestAfter * kMilliseconds;
    state.counters["drawCalls"] = drawCalls;
}

void StartPlaying(Driver& driver) {
    StartGame(driver, GameModeEnum::Normal);
    if (!WaitForBoard(driver)) throw DriveError("the game did not start");
}

void RegisterFirstUses() {
    const platform::DiskResources resources;
    for (const std::string& file : resources.List("Scenes")) {
        const std::string scene = std::filesystem::path(file).stem().string();
        benchmark::RegisterBenchmark(("SceneChange/" + scene).c_str(),
                                     [scene](benchmark::State& state) {
                                         TimeFirstUse(
                                             state, [](Driver&) {},
                                             [&](Driver& driver) { driver.LoadScene(scene); });
                                     })
            ->Iterations(kRuns)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& file : resources.List("UIPrefabs")) {
        const std::string path = "UIPrefabs/" + std::filesystem::path(file).stem().string();
        benchmark::RegisterBenchmark(("FirstOpening/" + path).c_str(),
                                     [path](benchmark::State& state) {
                                         TimeFirstUse(state, StartPlaying, [&](Driver& driver) {
                                             driver.Spawn(path);
                                             driver.Step();
                                         });
                                     })
            ->Iterations(kRuns)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (RegisterFirstUses(), true);

}  // namespace
}  // namespace tumbra
