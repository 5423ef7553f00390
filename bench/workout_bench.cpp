// Workout plans: reading a file of 10,000 steps in each form (as the folder's reader thread
// does, off the UI thread), and one second of riding such a plan on the trainer screen, the
// UI thread's share of it (60 frames and the tick), against the same second without a plan.
#include <benchmark/benchmark.h>

#include <string>

#include "core/ergfile.h"
#include "core/settingsfields.h"
#include "screens/trainergo.h"
#include "screens/zwofile.h"
#include "support/viewlessapp.h"

namespace {

constexpr int kSteps = 10000;

std::string zwoOfSteps() {
    std::string text = "<workout_file><name>Long</name><workout>\n";
    for (int i = 0; i < kSteps; ++i)
        text += i % 2 ? "<SteadyState Duration=\"30\" Power=\"0.9\"/>\n"
                      : "<Ramp Duration=\"30\" PowerLow=\"0.5\" PowerHigh=\"0.7\"/>\n";
    return text + "</workout></workout_file>\n";
}

std::string ergOfSteps() {
    std::string text = "[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n[COURSE DATA]\n";
    for (int i = 0; i <= kSteps; ++i)
        text += std::to_string(i * 0.5) + "\t" + std::to_string(150 + i % 7 * 10) + "\n";
    return text + "[END COURSE DATA]\n";
}

void BM_ReadPlanOf10000Steps(benchmark::State& bench) {
    const bool zwo = bench.range(0) == 1;
    const std::string text = zwo ? zwoOfSteps() : ergOfSteps();
    for (auto _ : bench) {
        const sw::PlanOrRefusal plan = zwo ? sw::parseZwoFile(text, "long")
                                           : sw::parseErgFile(text, sw::PointUnit::Watts, "long");
        if (!std::holds_alternative<sw::WorkoutPlan>(plan)) bench.SkipWithError("no plan");
        benchmark::DoNotOptimize(plan);
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
}
BENCHMARK(BM_ReadPlanOf10000Steps)->Arg(1)->Arg(0)->ArgName("zwo")->Unit(benchmark::kMillisecond);

// A second of riding deep into a 10,000-step plan (where finding the step costs most), or
// without one.
void BM_PlanSecondOnTheUiThread(benchmark::State& bench) {
    const bool plan = bench.range(0) == 1;
    sw::support::ViewlessApp app;
    sw::SettingsEditor(app.state.decoded).setFtp(250);
    app.appCore.startTick();
    if (plan) {
        const sw::PlanOrRefusal read = sw::parseZwoFile(zwoOfSteps(), "long");
        app.appCore.app.workouts.chosen = std::get<sw::WorkoutPlan>(read);
    }
    app.rt.scenes().gotoScene("trainerGo");
    auto* go = dynamic_cast<sw::TrainerGo*>(app.rt.scenes().find("trainerGo"));
    go->ride()->play();
    app.rt.advance(1000);
    if (plan) {
        // Near the plan's end: 9,990 skips.
        for (int i = 0; i < kSteps - 10; ++i) go->skipStep();
    }
    for (auto _ : bench) app.rt.advance(1000);
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PlanSecondOnTheUiThread)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("plan")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
