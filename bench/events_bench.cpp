// Power-meter samples through the event dispatcher while riding: with the per-line sample
// log on disk (opened, appended, closed per line) and with it pointed nowhere.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/commands.h"
#include "core/dispatcher.h"
#include "core/effects.h"
#include "core/loadsave.h"
#include "core/settings.h"

namespace {

class SilentHost : public sw::NativeHost {
public:
    nlohmann::json command(const std::string&, const std::optional<nlohmann::json>&) override {
        return nullptr;
    }
};

class StillEffects : public sw::CoreEffects {
public:
    void showAlert(const std::string&, const std::string&,
                   const std::vector<std::string>&) override {}
    void gotoScene(const std::string&) override {}
    std::string shownScene() const override { return ""; }
    void cancelTweens(const std::string&) override {}
    std::int64_t wallSeconds() const override { return 1772445600; }
    sw::LocalTime localNow() const override { return sw::toLocalTime(wallSeconds()); }
};

void BM_MsgWhileRiding(benchmark::State& bench) {
    const bool logToDisk = bench.range(0) == 1;
    const auto dir = std::filesystem::temp_directory_path() / "spokewise-bench-events";
    std::filesystem::create_directories(dir);
    SilentHost host;
    StillEffects effects;
    sw::AppState state;
    state.decoded = sw::newSettingsDocument();
    const sw::LoadSave storage({dir, dir, dir});
    sw::Commands commands(host, state);
    sw::CoreContext ctx{state, commands, effects, storage};
    sw::Dispatcher dispatcher(ctx);
    state._playing = sw::Playing::Riding;
    state._path = logToDisk ? (dir / "ride.csv").string() : "/nonexistent/ride.csv";
    const sw::NativeEvent event{"pause", "msg", "182,49.5,88.4,1234.25"};
    for (auto _ : bench) {
        dispatcher.handlePause(event);
        // Keep the tables from growing without bound over millions of iterations.
        if (state.table_power.size() > 100000) {
            state.table_power.clear();
            state.table_balance.clear();
            state.table_cadence.clear();
        }
    }
    bench.SetItemsProcessed(bench.iterations());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MsgWhileRiding)->Arg(1)->Arg(0)->ArgName("logToDisk");

}  // namespace
