// One frame of every per-frame listener with both power-meter dashboards built: the cost
// that the dashboards add to every frame of the whole run, shown or not.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/settingsfields.h"
#include "support/viewlessapp.h"

namespace sw {
namespace {

// The app without views, both dashboards built, the single one shown.
struct Dashboards : support::ViewlessApp {
    Dashboards() {
        SettingsEditor(state.decoded).setFirstOpenDone();
        rt.scenes().gotoScene("mainMenu");
        rt.scenes().gotoScene("mainMenu_single");
        rt.advance(2000);
    }
};

// Nothing changed since the last frame: the usual case between two samples.
void BM_FrameSteady(benchmark::State& bench) {
    Dashboards d;
    d.state.livePower = 212;
    d.state._balance = 47;
    d.state.liveSpeed = 31.2;
    d.rt.frames().run();
    for (auto _ : bench) d.rt.frames().run();
}
BENCHMARK(BM_FrameSteady);

// Every live value new in every frame: each text formatted again, each group told.
void BM_FrameAllChanged(benchmark::State& bench) {
    Dashboards d;
    double i = 0;
    for (auto _ : bench) {
        i += 1;
        d.state.livePower = 150 + std::fmod(i, 100);
        d.state.liveCadence = 80 + std::fmod(i, 20);
        d.state.liveHeartRate = 120 + std::fmod(i, 40);
        d.state.liveSpeed = 25 + std::fmod(i, 10) / 10;
        d.state.workoutSeconds = i;
        d.state._balance = 40 + std::fmod(i, 20);
        d.rt.frames().run();
    }
}
BENCHMARK(BM_FrameAllChanged);

}  // namespace
}  // namespace sw
