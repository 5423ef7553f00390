// Power-meter samples through the event dispatcher while riding, host events per second: with
// the sample log on disk (kept open, one write per line) and, as the baseline in the same run,
// with no log at all. The goal is 300k events a second with the log.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/coreroot.h"
#include "core/recordinghost.h"
#include "core/settings.h"
#include "support/recordingeffects.h"

namespace {

void BM_MsgWhileRiding(benchmark::State& bench) {
    const bool logToDisk = bench.range(0) == 1;
    const auto dir = std::filesystem::temp_directory_path() / "spokewise-bench-events";
    std::filesystem::create_directories(dir);
    sw::RecordingHost host;
    sw::support::RecordingEffects effects;
    effects.wall = 1772445600;
    effects.local = sw::toLocalTime(effects.wall);
    sw::CoreRoot core(host, effects, {dir, dir, dir});
    sw::AppState& state = core.state;
    state.decoded = sw::completedSettingsDocument(2);
    state._playing = sw::Playing::Riding;
    state._path = logToDisk ? (dir / "ride.csv").string() : "";
    const sw::NativeEvent event{"pause", "msg", "182,49.5,88.4,1234.25"};
    for (auto _ : bench) {
        core.dispatcher.handlePause(event);
        // Keep the tables from growing without bound over millions of iterations.
        if (state.table_power.size() > 100000) {
            state.table_power.clear();
            state.table_balance.clear();
            state.table_cadence.clear();
        }
    }
    bench.SetItemsProcessed(bench.iterations());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MsgWhileRiding)->Arg(1)->Arg(0)->ArgName("logToDisk");

}  // namespace
