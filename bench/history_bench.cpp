// Opening the power-meter history over ten thousand stored rides: the records read into the
// row model; row texts are made only for the rows a view shows, here a screenful.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/appcore.h"
#include "core/settings.h"
#include "host/recordinghost.h"
#include "runtime/runtime.h"
#include "screens/ridehistory.h"

namespace sw {
namespace {

void BM_OpenHistoryOfTenThousandRides(benchmark::State& bench) {
    const std::string dir = (std::filesystem::temp_directory_path() / "spokewise-bench").string();
    std::filesystem::create_directories(dir);
    Runtime rt;
    RecordingHost host;
    AppCore appCore(rt, host, {dir, dir, dir});
    AppState& state = appCore.core.state;
    state.decoded = completedSettingsDocument(2);
    state.lang.initial("en");
    nlohmann::json rides = nlohmann::json::array();
    for (int i = 0; i < 10000; ++i)
        rides.push_back(
            {{"date", "20260302100000"}, {"time", i}, {"distance", 10.5}, {"avgSpeed", 25}});
    state.decoded.set("myRecord", rides);
    for (auto _ : bench) {
        rt.scenes().gotoScene("recode");
        auto* history = dynamic_cast<RideHistory*>(rt.scenes().find("recode"));
        HistoryRows& rows = *history->rowModel();
        for (int row = 0; row < 5; ++row)
            benchmark::DoNotOptimize(rows.data(rows.index(row), HistoryRows::DateRole));
        rt.scenes().gotoScene("titleMenu");
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_OpenHistoryOfTenThousandRides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
