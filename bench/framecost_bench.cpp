// The cost of UI-thread work during a simulated power-meter ride of an hour and of a day, views
// built, the pedal-power page with its pies shown for half of it and hidden for the other
// half, ended with the result: the app runs the ride headless and writes the histogram of
// every unit of its UI-thread work (SPOKEWISE_FRAME_TIMES): each frame, each tap and host
// event with all it sets off, each slice of building a view between frames, each of Qt's
// events on the UI thread. The worst unit is the worst stall a rider feels, a tap's handler
// and the scenes it opens included (goal: none over 16 ms after the first frame; p99.9 at
// most 0.2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "support/childprocess.h"

namespace sw::bench {
namespace {

void rideFrameCost(benchmark::State& state, const std::string& script) {
    const auto dir = std::filesystem::temp_directory_path() / "spokewise-framecost-bench";
    const auto times = dir / "frame-times.txt";
    std::map<std::string, double> figures;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        ChildProcess app({SW_APP_BINARY, "--headless", "--script", SW_BENCH_SCRIPTS "/" + script,
                          "--data-dir", (dir / "data").string(), "--clock", "2026-03-02T10:00:00"},
                         {{"SPOKEWISE_FRAME_TIMES", times.string()}, {"TZ", "UTC"}});
        if (app.wait() != 0) return state.SkipWithError("the ride script failed");
        std::ifstream in(times);
        std::string name;
        double value = 0;
        // The summary lines come first, then the buckets (numbers only).
        while (in >> name >> value && !std::isdigit(static_cast<unsigned char>(name[0])))
            figures[name] = value;
    }
    for (const char* key : {"p50_ms", "p99_ms", "p99.9_ms", "worst_ms"})
        state.counters[key] = figures[key];
    state.counters["units"] = figures["units"];
    state.counters["over_0.2ms_pct"] = 100 * figures["over_0.2ms"] / figures["units"];
    state.counters["over_16ms"] = figures["over_16ms"];
    state.counters["goal_ratio"] = figures["p99.9_ms"] / 0.2;
}

void BM_HourRideFrameCost(benchmark::State& state) {
    rideFrameCost(state, "hour-ride.script");
}
BENCHMARK(BM_HourRideFrameCost)->Iterations(1)->Unit(benchmark::kSecond);

// Some minutes of simulated frames: run by hand, not in CI.
void BM_DayRideFrameCost(benchmark::State& state) {
    rideFrameCost(state, "day-ride.script");
}
BENCHMARK(BM_DayRideFrameCost)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sw::bench
