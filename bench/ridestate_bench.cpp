// A second of a seeded ride (a power-meter and a trainer sample, a heart rate, a fix and the
// tick) with the ride's state file kept beside its log, flushed to the disk every 10 s of ride,
// and, as the baseline in the same run, with the log alone: what keeping the ride recoverable
// costs per second of riding. And reading such a file back at the next start, for rides of an
// hour and of four: the cost must grow with the file, not with its square.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/coreroot.h"
#include "core/recordinghost.h"
#include "core/ridestatefile.h"
#include "core/settings.h"
#include "support/recordingeffects.h"
#include "support/seededride.h"

namespace {

// A seeded power-meter ride on the core alone, started, its files in `dir`.
struct StartedRide {
    struct Effects : sw::support::RecordingEffects {
        Effects() { wall = 1772445600; }
    };
    explicit StartedRide(const std::filesystem::path& dir) : core(host, effects, {dir, dir, dir}) {
        core.state.decoded = sw::completedSettingsDocument(2);
        ride.start();
    }
    sw::RecordingHost host;
    Effects effects;
    sw::CoreRoot core;
    sw::support::SeededRide ride{core, effects, 1, sw::RideKind::PowerMeter};
};

void BM_RideSecond(benchmark::State& bench) {
    const bool stateFile = bench.range(0) == 1;
    const auto dir = std::filesystem::temp_directory_path() / "spokewise-bench-ridestate";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        StartedRide started(dir);
        sw::CoreRoot& core = started.core;
        sw::support::SeededRide& ride = started.ride;
        if (!stateFile) core.state.stateLog.path.clear();
        for (auto _ : bench) {
            for (int event = 0; event < 5; ++event) ride.step();
        }
        bench.SetItemsProcessed(bench.iterations());
        // What a second of riding adds to each file on disk.
        const auto perSecond = [&](const std::string& path) {
            std::error_code ignored;
            const auto size = std::filesystem::file_size(path, ignored);
            return benchmark::Counter(ignored ? 0.0
                                              : static_cast<double>(size) /
                                                    static_cast<double>(bench.iterations()));
        };
        bench.counters["logBytes"] = perSecond(core.state._path);
        bench.counters["stateBytes"] = perSecond(core.state.stateLog.path);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RideSecond)->Arg(1)->Arg(0)->ArgName("stateFile");

void BM_ReadRideState(benchmark::State& bench) {
    const auto seconds = static_cast<int>(bench.range(0));
    const auto dir = std::filesystem::temp_directory_path() / "spokewise-bench-readridestate";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path;
    {
        StartedRide started(dir);
        sw::CoreRoot& core = started.core;
        sw::support::SeededRide& ride = started.ride;
        path = core.state.stateLog.path;
        for (int i = 0; i < seconds * 5; ++i) ride.step();
    }
    for (auto _ : bench) benchmark::DoNotOptimize(sw::readRideState(path));
    bench.counters["lines"] = static_cast<double>(sw::readRideState(path)->lines);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadRideState)
    ->Arg(3600)
    ->Arg(4 * 3600)
    ->ArgName("seconds")
    ->Unit(benchmark::kMillisecond);

}  // namespace
