// The end of a power-meter ride of 60 s, 2 h and 24 h on the simulated crank pair, heart-rate
// strap and GPS: Yes of the end-of-ride dialog stores the record, saves the settings document,
// hands the activity files to the writer thread and goes to the result screen, all between two
// frames (its first frame not drawn here). Reports, in milliseconds:
//   ui_ms         the UI thread's work of that tap, CPU time (goal: at most 16, flat in length)
//   ui_wall_ms    the same on the wall clock
//   writer_ms     the writer thread's part, until the FIT and TCX are on disk
//   baseline_ms   the files made as before the writer thread took them, on the UI thread
//                 from the sample log read back from disk, in the same run
// Measured on two cores (taskset -c 0,1): see the README's performance table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "core/ridelists.h"
#include "core/storedridefiles.h"
#include "simulatedride.h"

namespace sw {
namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_RideEnd(benchmark::State& bench) {
    for (auto _ : bench) {
        SimulatedRide ride({DeviceKind::NewerPair, DeviceKind::HeartRate}, "spokewise-rideend");
        ride.app.core.writer.runInBackground();
        ride.rt.advance(static_cast<double>(bench.range(0)) * 1000.0);
        const AppState& s = ride.state;

        const double cpu = threadCpuMs();
        auto start = std::chrono::steady_clock::now();
        rideConfirmEnd(ride.app.core.ctx, RideKind::PowerMeter);
        ride.rt.scenes().gotoScene("result");
        bench.counters["ui_ms"] = threadCpuMs() - cpu;
        bench.counters["ui_wall_ms"] = msSince(start);
        ride.app.core.writer.flush();
        bench.counters["writer_ms"] = msSince(start);

        const RideRecord record = rideRecordAt(s.decoded, RideKind::PowerMeter, 1);
        start = std::chrono::steady_clock::now();
        writeStoredRideFiles(ride.app.core.storage, record, RideKind::PowerMeter,
                             {s.pauseIntervals, 0, {}});
        bench.counters["baseline_ms"] = msSince(start);
    }
}
BENCHMARK(BM_RideEnd)
    ->ArgName("ride_s")
    ->Arg(60)
    ->Arg(2 * 3600)
    ->Arg(24 * 3600)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sw
