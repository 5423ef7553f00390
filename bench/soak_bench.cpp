// A 24-hour ride with every simulated sensor streaming: the newer crank pair, the trainer,
// the heart-rate strap and GPS, through the event dispatcher between frames, with the
// one-second tick and the sample log on disk. Reports the real time each simulated hour
// takes and the resident memory at the start and end: the growth should be the sample
// tables' and nothing else's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "simulatedride.h"

namespace sw {
namespace {

constexpr int kHours = 24;
constexpr double kHourMs = 3600 * 1000;

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024 * 1024);
}

double tablesMiB(const AppState& s) {
    std::size_t values = 0;
    for (const auto* table : {&s.table_power, &s.table_balance, &s.table_cadence, &s.table_speed,
                              &s.table_speed_Moving, &s.table_HR, &s.table_30s_power})
        values += table->values().capacity();
    return static_cast<double>(values * sizeof(double)) / (1024 * 1024);
}

void BM_Soak24Hours(benchmark::State& bench) {
    for (auto _ : bench) {
        SimulatedRide ride({DeviceKind::NewerPair, DeviceKind::Trainer, DeviceKind::HeartRate},
                           "spokewise-soak");
        const double startMiB = residentMiB();
        const double startTables = tablesMiB(ride.state);
        double slowestMs = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int hour = 0; hour < kHours; ++hour) {
            const auto hourStart = std::chrono::steady_clock::now();
            ride.rt.advance(kHourMs);
            slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - hourStart)
                                                .count());
        }
        const double totalMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        bench.counters["ms_per_sim_hour"] = totalMs / kHours;
        bench.counters["slowest_hour_ms"] = slowestMs;
        bench.counters["rss_start_MiB"] = startMiB;
        bench.counters["rss_end_MiB"] = residentMiB();
        bench.counters["rss_growth_MiB"] = residentMiB() - startMiB;
        bench.counters["tables_MiB"] = tablesMiB(ride.state) - startTables;
        bench.counters["power_samples"] = static_cast<double>(ride.state.table_power.size());
        bench.counters["hr_samples"] = static_cast<double>(ride.state.table_HR.size());
    }
}
BENCHMARK(BM_Soak24Hours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sw
