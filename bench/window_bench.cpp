// The app in a window on a virtual X display (Xvfb), measured from outside against a bare
// Qt Quick window in the same run: the time from start to the first rendered frame over an
// empty data folder and over 1k, 10k and 50k stored rides (goals: at most 1.5 times the bare
// window empty, 2.5 times at 50k), and the frames and processor time of ten idle seconds on
// the title screen after the start has settled. Qt's render-loop timing log marks each
// rendered frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/loadsave.h"
#include "ridedocument.h"
#include "support/childprocess.h"

namespace sw::bench {
namespace {

constexpr const char* kRendered = "rendered";

std::map<std::string, std::string> windowEnv(const VirtualDisplay& x) {
    return {{"DISPLAY", x.display()},
            {"QT_QPA_PLATFORM", "xcb"},
            {"QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true"},
            {"XDG_RUNTIME_DIR", std::filesystem::temp_directory_path().string()}};
}

std::filesystem::path benchDir() {
    return std::filesystem::temp_directory_path() / "spokewise-window-bench";
}

// The settings document of `rides` stored rides, written once for the runs; none for 0.
std::optional<std::filesystem::path> keptDocument(int rides) {
    if (rides == 0) return std::nullopt;
    const auto dir = benchDir() / ("kept-" + std::to_string(rides));
    std::filesystem::create_directories(dir);
    LoadSave({dir, dir, dir}).saveTable(documentWithRides(rides), "qwerty");
    return dir / "qwerty";
}

// The app over a fresh data folder holding `kept` (empty without it), or the bare window.
std::vector<std::string> program(bool app, const std::optional<std::filesystem::path>& kept = {}) {
    if (!app) return {SW_BARE_WINDOW};
    const auto data = benchDir() / "data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (kept) std::filesystem::copy_file(*kept, data / "qwerty");
    return {SW_APP_BINARY, "--data-dir", data.string()};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const auto kept = keptDocument(static_cast<int>(state.range(0)));
    VirtualDisplay x;
    if (x.display().empty()) return state.SkipWithError("Xvfb did not start");
    std::vector<double> app, bare;
    for (auto _ : state) {
        // Taken in turns, so that both see the same machine.
        for (bool isApp : {false, true}) {
            ChildProcess child(program(isApp, kept), windowEnv(x));
            const auto frame =
                child.waitForLine(kRendered, Clock::now() + std::chrono::seconds(20));
            if (!frame) return state.SkipWithError("no frame within 20 s");
            const double ms =
                std::chrono::duration<double, std::milli>(*frame - child.started()).count();
            (isApp ? app : bare).push_back(ms);
        }
    }
    state.counters["app_ms"] = median(app);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(app) / median(bare);
}
BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

void BM_IdleTitleScreen10s(benchmark::State& state) {
    VirtualDisplay x;
    if (x.display().empty()) return state.SkipWithError("Xvfb did not start");
    for (auto _ : state) {
        for (bool isApp : {false, true}) {
            ChildProcess child(program(isApp), windowEnv(x));
            if (!child.waitForLine(kRendered, Clock::now() + std::chrono::seconds(20)))
                return state.SkipWithError("no frame within 20 s");
            // The first second after the first frame finishes the start (images decoded off
            // it); then ten idle seconds. Frames are counted from the start.
            int frames = 1 + child.countLines(kRendered, Clock::now() + std::chrono::seconds(1));
            const double cpuBefore = child.cpuSeconds();
            frames += child.countLines(kRendered, Clock::now() + std::chrono::seconds(10));
            const double cpuShare = (child.cpuSeconds() - cpuBefore) / 10;
            const std::string who = isApp ? "app" : "bare";
            state.counters[who + "_frames"] = frames;
            state.counters[who + "_cpu_pct"] = 100 * cpuShare;
        }
    }
    state.counters["frames_ratio"] =
        state.counters["app_frames"] / std::max(1.0, double(state.counters["bare_frames"]));
}
BENCHMARK(BM_IdleTitleScreen10s)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sw::bench
