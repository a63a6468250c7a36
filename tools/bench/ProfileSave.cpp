// A profile save, with its backup and its reports, against one atomic write of the same bytes. The aim: on a
// disk, at most 3 times as long.

#include <chrono>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "core/files/RecordFile.h"
#include "core/state/UserPref.h"
#include "platform/desktop/TemporaryFolder.h"
#include "tools/drive/HeadlessHost.h"

namespace tumbra {
namespace {

double SecondsOf(auto&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that both meet the disk in the same mood.
void ProfileSave(benchmark::State& state) {
    const platform::TemporaryFolder folder(std::filesystem::temp_directory_path());
    HeadlessHost host(folder.Path());
    const Application game(host.ForNewRun());
    const std::string bytes = EncodeRecord(CurrentProfile());

    double saving = 0;
    double writing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++CurrentProfile().Gems;
        const double seconds = SecondsOf([] { SaveProfile(); });
        state.SetIterationTime(seconds);
        saving += seconds;
        writing += SecondsOf([&] { host.files.Write("bare", bytes); });
    }
    state.counters["bareWrites"] = saving / writing;
}
BENCHMARK(ProfileSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbra
