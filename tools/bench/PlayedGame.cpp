// A game played without a pause, saves, dialogs and scene loads included. The aims: the logic of a frame in
// 50 microseconds; when each frame is drawn too, at most 40 draw calls, and no frame that stalls on a first
// use of art, glyphs or sound.

#include <benchmark/benchmark.h>

#include "engine/Run.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/BoardPlayer.h"

namespace tumbra {
namespace {

constexpr int kSkill = 90;
constexpr int kMoves = 1000;
/// Fewer, because the drawing of each frame is waited for: about three games.
constexpr int kDrawnMoves = 300;
constexpr double kMicroseconds = 1e6;
constexpr double kMilliseconds = 1e3;

struct PlayedGame {
    explicit PlayedGame(bool drawn = false) {
        if (drawn) host.drawnFrames.emplace();
        driver.Relaunch();
        SkipIntroductions();
        player.AwaitTurn();
    }

    void Move() {
        player.Move();
        player.AwaitTurn();
    }

    platform::TemporaryFolder folder;
    HeadlessHost host{folder.Path()};
    Driver driver{host};
    BoardPlayer player{driver, 1, kSkill};
};

void PlayGame(benchmark::State& state) {
    PlayedGame game;
    const std::int64_t firstFrame = Time::FrameCount();
    for ([[maybe_unused]] auto move : state) {
        game.Move();
    }
    state.counters["perFrame"] = {static_cast<double>(Time::FrameCount() - firstFrame),
                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
    state.counters["games"] = game.player.Games();
}
BENCHMARK(PlayGame)->Iterations(kMoves)->Unit(benchmark::kMicrosecond);

/// From the first turn of the first game on, so that the launch is not counted.
void PlayAndDrawGame(benchmark::State& state) {
    PlayedGame game(true);
    game.host.drawnFrames.emplace();
    for ([[maybe_unused]] auto move : state) {
        game.Move();
    }
    const FrameRecord& frames = *game.host.drawnFrames;
    state.counters["stepUs"] = frames.stepSeconds / static_cast<double>(frames.frames) * kMicroseconds;
    state.counters["drawUs"] = frames.drawSeconds / static_cast<double>(frames.frames) * kMicroseconds;
    state.counters["longestMs"] = frames.longestFrame * kMilliseconds;
    state.counters["sceneChangeMs"] = frames.longestSceneChange * kMilliseconds;
    state.counters["drawCalls"] = frames.mostDrawCalls;
    state.counters["stalls"] = frames.stalls;
    state.counters["games"] = game.player.Games();
}
BENCHMARK(PlayAndDrawGame)->Iterations(kDrawnMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbra
