// The app as a process over 0, 1k, 10k and 50k stored rides, run headless in a child: its
// peak memory (the child's VmHWM, read every 2 ms) over a ten-minute simulated ride that ends
// with a save (goal at 50k rides: at most 120 MiB); the ratio is to the run over no rides.
// Then the peak of a long ride, ended with its activity files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include "core/loadsave.h"
#include "ridedocument.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A data folder holding `rides` rides (none when not above 0) and the script `script`.
struct RunFolder {
    RunFolder(int rides, const std::string& script)
        : path(fs::temp_directory_path() /
               ("spokewise-run-" + std::to_string(::getpid()) + "-" + std::to_string(rides) + "-" +
                std::to_string(std::hash<std::string>{}(script)))) {
        fs::remove_all(path);
        fs::create_directories(path);
        if (rides > 0)
            LoadSave({path, path, path}).saveTable(bench::documentWithRides(rides), "kept");
        std::ofstream(path / "run.script") << script;
    }
    ~RunFolder() { fs::remove_all(path); }
    // The data folder as at the first run, before each run: a run changes it.
    void reset() const {
        fs::remove_all(path / "data");
        fs::create_directories(path / "data");
        if (fs::exists(path / "kept")) fs::copy_file(path / "kept", path / "data" / "qwerty");
    }
    fs::path path;
};

struct ChildRun {
    double seconds = 0;
    double peakMiB = 0;
    int status = -1;
};

// Runs `argv` to its end in `dir`, headless and in UTC.
ChildRun runChild(const std::vector<std::string>& argv, const fs::path& dir) {
    // Closed by the child's exec: until then the child is a copy of this process.
    int execed[2];
    if (::pipe2(execed, O_CLOEXEC) != 0) return {};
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
    // The child's own high-water mark, read while it runs: the one the kernel reports at
    // its end also counts the memory of this process, which it was forked from.
    ::close(execed[1]);
    char ignored;
    while (::read(execed[0], &ignored, 1) < 0 && errno == EINTR) {
    }
    ::close(execed[0]);
    ChildRun run;
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    while (::waitpid(pid, &run.status, WNOHANG) == 0) {
        std::ifstream in(status);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("VmHWM:"))
                run.peakMiB = std::max(run.peakMiB, std::stod(line.substr(6)) / 1024.0);
        ::usleep(2000);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

ChildRun runApp(const RunFolder& folder) {
    folder.reset();
    return runChild(
        {SW_APP_BINARY, "--headless", "--script", (folder.path / "run.script").string(),
         "--data-dir", (folder.path / "data").string(), "--clock", "2026-03-02T10:00:00"},
        folder.path);
}

void rideCounts(benchmark::internal::Benchmark* b) {
    for (const int n : {0, 1000, 10000, 50000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

// The first run of examples/ride.script, without its screenshots, riding `rideMs`.
std::string rideScript(long rideMs) {
    return R"(tap powerMeterButton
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
wait )" + std::to_string(rideMs) +
           R"(
tap stopTab
wait 100
tap endRideYesButton
wait 500
expect-scene result
)";
}
const std::string kRide = rideScript(600000);

// The highest peaks of the runs over `folder` and over `baseline`, one of each an iteration,
// timed by the first.
std::pair<double, double> peaks(benchmark::State& bench, const RunFolder& folder,
                                const RunFolder& baseline) {
    double peak = 0, basePeak = 0;
    for (auto _ : bench) {
        const ChildRun app = runApp(folder);
        if (app.status != 0) bench.SkipWithError("the app run failed");
        bench.SetIterationTime(app.seconds);
        peak = std::max(peak, app.peakMiB);
        basePeak = std::max(basePeak, runApp(baseline).peakMiB);
    }
    return {peak, basePeak};
}

void BM_PeakMemoryDuringARide(benchmark::State& bench) {
    const auto [peak, emptyPeak] =
        peaks(bench, RunFolder(static_cast<int>(bench.range(0)), kRide), RunFolder(-1, kRide));
    bench.counters["peak_MiB"] = peak;
    bench.counters["ratio_to_no_rides"] = peak / emptyPeak;
}
BENCHMARK(BM_PeakMemoryDuringARide)->Apply(rideCounts);

// The peak of a long ride over `rides` stored rides, ended with its files (goals: 24 h over
// none at most 100 MiB, 4 h over 50k at most 110 MiB); its baseline in the same run is a
// 60-second ride over the same rides.
void BM_PeakMemoryOfALongRide(benchmark::State& bench) {
    const long hours = bench.range(0);
    const int rides = static_cast<int>(bench.range(1));
    const auto [peak, shortPeak] = peaks(bench, RunFolder(rides, rideScript(hours * 3600 * 1000)),
                                         RunFolder(rides, rideScript(60 * 1000)));
    bench.counters["peak_MiB"] = peak;
    bench.counters["minute_ride_MiB"] = shortPeak;
    bench.counters["ratio_to_minute_ride"] = peak / shortPeak;
}
BENCHMARK(BM_PeakMemoryOfALongRide)
    ->ArgNames({"hours", "rides"})
    ->Args({24, 0})
    ->Args({4, 50000})
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
}  // namespace sw
