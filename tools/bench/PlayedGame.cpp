// The logic of a game that is played without a pause, saves and scene loads included. The aim: at most 100
// microseconds a frame.

#include <benchmark/benchmark.h>

#include "engine/Run.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/BoardPlayer.h"

namespace tumbra {
namespace {

constexpr int kSkill = 90;
constexpr int kMoves = 1000;

void PlayedGame(benchmark::State& state) {
    const platform::TemporaryFolder folder;
    HeadlessHost host(folder.Path());
    Driver driver(host);
    driver.Relaunch();
    SkipIntroductions();
    BoardPlayer player(driver, 1, kSkill);
    player.AwaitTurn();

    const std::int64_t firstFrame = Time::FrameCount();
    for ([[maybe_unused]] auto move : state) {
        player.Move();
        player.AwaitTurn();
    }
    state.counters["perFrame"] = {static_cast<double>(Time::FrameCount() - firstFrame),
                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(PlayedGame)->Iterations(kMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbra
