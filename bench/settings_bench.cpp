// Saving and loading the settings document with many stored rides: a save happens at the
// end of every ride and on every profile edit, so it must stay within a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/jsonencoder.h"
#include "core/loadsave.h"
#include "core/settings.h"

namespace {

nlohmann::json documentWithRides(int rides) {
    nlohmann::json doc = sw::newSettingsDocument();
    for (int i = 0; i < rides; ++i) {
        doc["myRecord"].push_back({
            {"dateTable",
             {{"year", 2026},
              {"month", 3},
              {"day", 1 + i % 28},
              {"hour", 9},
              {"min", 30},
              {"sec", 12},
              {"wday", 2},
              {"yday", 60},
              {"isdst", false}}},
            {"date", "20260301093012"},
            {"time", 3600 + i},
            {"pasueTime", 120},
            {"distance", 31.4159},
            {"avgPower", 182.11},
            {"avgHR", 141.5},
            {"avgCadence", 88.2},
            {"avgSpeed", 31.3},
            {"avgSpeedMoving", 32.1},
            {"maxHR", 178},
            {"maxPower", 812},
            {"maxSpeed", 54.3},
            {"maxCadence", 121},
            {"pedalBalance", 49.8},
            {"NormalizedPower", 201.33},
            {"IntensityFactor", 0.87},
            {"TrainingStressScore", 76.12},
            {"FTP", 230},
            {"cal", 156.62},
        });
    }
    // As the app holds it: decoded from the file at start.
    return nlohmann::json::parse(doc.dump());
}

struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / "spokewise-bench") {
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    sw::LoadSave storage() const { return sw::LoadSave({path, path, path}); }
    std::filesystem::path path;
};

void BM_SettingsSave(benchmark::State& state) {
    const Folder folder;
    const sw::LoadSave storage = folder.storage();
    const nlohmann::json doc = documentWithRides(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(storage.saveTable(doc, "qwerty"));
}
BENCHMARK(BM_SettingsSave)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SettingsEncode(benchmark::State& state) {
    const nlohmann::json doc = documentWithRides(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sw::encodeJson(doc));
}
BENCHMARK(BM_SettingsEncode)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SettingsLoad(benchmark::State& state) {
    const Folder folder;
    const sw::LoadSave storage = folder.storage();
    storage.saveTable(documentWithRides(static_cast<int>(state.range(0))), "qwerty");
    for (auto _ : state) benchmark::DoNotOptimize(storage.loadTable("qwerty"));
}
BENCHMARK(BM_SettingsLoad)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
