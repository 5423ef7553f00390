// The end of a 4-hour power-meter ride on the simulated crank pair, heart-rate strap and GPS:
// Yes of the end-of-ride dialog stores the record, saves the settings document and writes
// the FIT and TCX files from the sample log read back from disk, all between two frames.
// Reports the whole end and the activity files' part of it, in milliseconds; a frame is 16.7.
// Measured: about 90 to 130 ms for a 3 MiB log of 72,000 lines, nearly all of it the files:
// reading the log back about 45, the TCX about 25, the FIT about 6, and the two durable
// writes (each flushed with its folder) about 35 on a virtual disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "core/ridelists.h"
#include "core/storedridefiles.h"
#include "simulatedride.h"

namespace sw {
namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_RideEnd4Hours(benchmark::State& bench) {
    for (auto _ : bench) {
        SimulatedRide ride({DeviceKind::NewerPair, DeviceKind::HeartRate}, "spokewise-rideend");
        ride.rt.advance(4 * 3600 * 1000.0);
        const AppState& s = ride.state;

        auto start = std::chrono::steady_clock::now();
        rideConfirmEnd(ride.app.core.ctx, RideKind::PowerMeter);
        bench.counters["end_ms"] = msSince(start);

        // The files' part alone, written once more over the same log.
        const RideRecord record = rideRecordAt(s.decoded, RideKind::PowerMeter, 1);
        start = std::chrono::steady_clock::now();
        writeStoredRideFiles(ride.app.core.storage, record, RideKind::PowerMeter,
                             {s.pauseIntervals, 0, {}});
        bench.counters["files_ms"] = msSince(start);
        bench.counters["csv_MiB"] =
            static_cast<double>(std::filesystem::file_size(ride.dir / (record.date + ".csv"))) /
            (1024 * 1024);
        bench.counters["fit_KiB"] =
            static_cast<double>(std::filesystem::file_size(ride.dir / (record.date + ".fit"))) /
            1024;
    }
}
BENCHMARK(BM_RideEnd4Hours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sw
