// The FIT file of a 24-hour ride at one sample a second, with GPS and a pause an hour, streamed
// to its file a block at a time as the writer thread writes it when the ride is stored.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/atomicfile.h"
#include "core/fitactivity.h"
#include "core/loadsave.h"

namespace {

sw::RideExport dayLongRide() {
    constexpr int seconds = 24 * 3600;
    sw::RideExport ride;
    ride.start = sw::LocalTime{2019, 3, 14, 6, 0, 0};
    const std::int64_t start = sw::fromLocalTime(ride.start);
    for (int i = 0; i < seconds; ++i) {
        const double wave = static_cast<double>(i % 97);
        sw::ExportSample s;
        s.secs = i + 0.75;
        s.cad = 80 + wave / 5;
        s.hr = 120 + wave / 3;
        s.km = i * 0.0075;
        s.kmh = 27 + wave / 10;
        s.power = 150 + wave;
        s.balance = 48 + wave / 25;
        s.hasPosition = true;
        s.lat = 24.15 + i * 1e-6;
        s.lon = 120.68 + i * 1e-6;
        ride.samples.push_back(s);
    }
    for (int hour = 1; hour < 24; ++hour)
        ride.pauses.push_back({start + hour * 3600, start + hour * 3600 + 60});
    ride.totals.time = seconds - 23 * 60;
    ride.totals.pasueTime = 23 * 60;
    ride.totals.FTP = 230;
    ride.totals.NormalizedPower = 205;
    return ride;
}

void BM_FitActivityDayLong(benchmark::State& state) {
    const sw::RideExport ride = dayLongRide();
    const std::string dir =
        (std::filesystem::temp_directory_path() / "spokewise-fit-bench").string();
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sw::writeFileAtomically(
            dir + "/ride.fit",
            [&ride](const sw::ByteSink& sink) { return sw::writeFitActivity(ride, sink); }));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FitActivityDayLong)->Unit(benchmark::kMillisecond);

}  // namespace
