// The ride summary of a 24-hour ride with four samples a second in every table (and a 30-second
// block's mean each 30 s): it runs on the Yes of the end-of-ride dialog, between two frames, and
// takes the tables' means from the sums kept as they filled.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/ridesummary.h"
#include "core/state.h"

namespace {

sw::AppState dayLongRide() {
    constexpr std::size_t samples = 24 * 3600 * 4;
    sw::AppState s;
    for (std::size_t i = 0; i < samples; ++i) {
        const double wave = static_cast<double>(i % 97);
        s.table_power.push_back(150 + wave);
        s.table_balance.push_back(48 + wave / 25);
        s.table_cadence.push_back(80 + wave / 5);
        s.table_speed.push_back(25 + wave / 10);
        s.table_speed_Moving.push_back(26 + wave / 10);
        s.table_HR.push_back(120 + wave / 3);
        if (i % 120 == 119) s.table_30s_power.push_back(140 + wave);  // a block each 30 s
    }
    s.workoutSeconds = 24 * 3600;
    s.totalDistance = 700;
    return s;
}

void BM_RideSummaryDayLong(benchmark::State& state) {
    const sw::AppState ride = dayLongRide();
    for (auto _ : state) {
        const sw::RideSummary summary = sw::computeRideSummary(ride, 230, sw::RideKind::PowerMeter);
        nlohmann::json record = sw::rideRecord(ride, summary).toJson();
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_RideSummaryDayLong)->Unit(benchmark::kMillisecond);

}  // namespace
