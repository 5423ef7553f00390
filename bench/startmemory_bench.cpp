// The app as a process over 0, 1k, 10k and 50k stored rides, run headless in a child:
// - start to the first rendered frame (a script that waits for the title screen and takes
//   a screenshot), against a bare Qt Quick window rendering its first frame in the same
//   run (goal at 50k rides: at most 2.5 times the bare window);
// - peak memory (the child's VmHWM) over a ten-minute simulated ride that ends with a
//   save (goal at 50k rides: at most 120 MiB); the ratio is to the run over no rides.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/loadsave.h"
#include "ridedocument.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A data folder holding `rides` rides and the script `script`.
struct RunFolder {
    RunFolder(int rides, const std::string& script)
        : path(fs::temp_directory_path() / ("spokewise-run-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path / "data");
        if (rides > 0)
            LoadSave({path / "data", path, path})
                .saveTable(bench::documentWithRides(rides), "qwerty");
        std::ofstream(path / "run.script") << script;
    }
    ~RunFolder() { fs::remove_all(path); }
    fs::path path;
};

struct ChildRun {
    double seconds = 0;
    double peakMiB = 0;
    int status = -1;
};

// Runs `argv` to its end in `dir`, headless and in UTC.
ChildRun runChild(const std::vector<std::string>& argv, const fs::path& dir) {
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        fs::current_path(dir);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        ::setenv("TZ", "UTC", 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ChildRun run;
    rusage usage{};
    ::wait4(pid, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

ChildRun runApp(const RunFolder& folder) {
    return runChild({SW_APP, "--headless", "--script", (folder.path / "run.script").string(),
                     "--data-dir", (folder.path / "data").string(), "--clock",
                     "2026-03-02T10:00:00"},
                    folder.path);
}

void rideCounts(benchmark::internal::Benchmark* b) {
    for (const int n : {0, 1000, 10000, 50000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

const char* const kFirstFrame = "expect-scene titleMenu\nscreenshot first-frame.png\n";

void BM_StartToFirstFrame(benchmark::State& bench) {
    const RunFolder folder(static_cast<int>(bench.range(0)), kFirstFrame);
    double ours = 0, baseline = 0;
    for (auto _ : bench) {
        const ChildRun app = runApp(folder);
        if (app.status != 0) bench.SkipWithError("the app run failed");
        bench.SetIterationTime(app.seconds);
        ours += app.seconds;
        baseline += runChild({SW_BARE_WINDOW}, folder.path).seconds;
    }
    bench.counters["ratio_to_bare_window"] = ours / baseline;
}
BENCHMARK(BM_StartToFirstFrame)->Apply(rideCounts);

// The first run of examples/ride.script, without its screenshots.
const char* const kRide = R"(tap powerMeterButton
type nameField Rider
tap doneTab
wait 1100
alert OK
tap bluetoothTab
wait 2500
tap deviceRow2
wait 2500
alert OK
tap deviceRow5
wait 2500
tap backTab
wait 500
swipe pageStrip -150 0
wait 300
swipe pageStrip -150 0
wait 300
tap playTab
wait 600000
tap stopTab
wait 100
tap endRideYesButton
wait 500
expect-scene result
)";

void BM_PeakMemoryDuringARide(benchmark::State& bench) {
    const RunFolder folder(static_cast<int>(bench.range(0)), kRide);
    const RunFolder empty(0, kRide);
    double peak = 0, emptyPeak = 0;
    for (auto _ : bench) {
        const ChildRun app = runApp(folder);
        if (app.status != 0) bench.SkipWithError("the app run failed");
        bench.SetIterationTime(app.seconds);
        peak = std::max(peak, app.peakMiB);
        emptyPeak = std::max(emptyPeak, runApp(empty).peakMiB);
    }
    bench.counters["peak_MiB"] = peak;
    bench.counters["ratio_to_no_rides"] = peak / emptyPeak;
}
BENCHMARK(BM_PeakMemoryDuringARide)->Apply(rideCounts);

}  // namespace
}  // namespace sw
