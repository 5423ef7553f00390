// Saving and loading the settings document with many stored rides: a save happens at the
// end of every ride and on every profile edit, so it must stay within a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/jsonencoder.h"
#include "core/loadsave.h"
#include "core/settings.h"
#include "ridedocument.h"

namespace {

using sw::bench::documentWithRides;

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
