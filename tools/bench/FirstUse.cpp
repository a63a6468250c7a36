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

/// Times the first change in a fresh run each iteration, with its first frame, and then the frames that
/// follow.
template <typename Prepare, typename Change>
void TimeFirstUse(benchmark::State& state, Prepare prepare, Change change) {
    const platform::TemporaryFolder folder;
    HeadlessHost host(folder.Path());
    Driver driver(host);
    double longestAfter = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto run : state) {
        // Drawn from the launch on, so that what the game showed before is drawn already.
        host.drawnFrames.emplace();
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
    // What a frame of the game costs right after it has started, with no dialog: the floor of those below.
    benchmark::RegisterBenchmark("FirstOpening/nothing",
                                 [](benchmark::State& state) {
                                     TimeFirstUse(state, StartPlaying, [](Driver& driver) { driver.Step(); });
                                 })
        ->Iterations(kRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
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
