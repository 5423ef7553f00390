// The settings document off the frame, over 0, 1k, 10k and 50k stored rides. Each benchmark
// measures its baseline in the same run and prints the ratio to it:
// - a save, time on the UI thread (goal: at most 1 ms at 10k rides; baseline: encoding
//   the document as a tree, as a save did before the rides kept their bytes);
// - a save until it is on disk (goal: at most 1.5 times write + fsync + rename of the same
//   bytes, the baseline);
// - one profile keystroke, time on the UI thread (goal: at most 1 ms at 10k rides);
// - a load (goal: at most 8 times reading the file's bytes, the baseline; a DOM parse of the
//   same bytes by the JSON parser, no checks and no records, is the second baseline).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <simdjson.h>

#include "core/atomicfile.h"
#include "core/jsonencoder.h"
#include "core/loadsave.h"
#include "core/settings.h"
#include "ridedocument.h"
#include "screens/profile.h"
#include "support/viewlessapp.h"

namespace sw {
namespace {

using Clock = std::chrono::steady_clock;

// The baseline of a load: the file's bytes, read whole.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// An app without views over a data folder holding `rides` rides, loaded as at a start.
struct LoadedApp : support::ViewlessApp {
    explicit LoadedApp(int rides) {
        storage.saveTable(bench::documentWithRides(rides), "qwerty");
        state = AppState{};
        loadSettings(appCore.core.ctx, "en_US", "20260302100000");
        state.lang.initial("en");
    }
    std::string qwerty() const { return dir.file("qwerty"); }
};

const auto kRideCounts = {0, 1000, 10000, 50000};

void rideCounts(benchmark::internal::Benchmark* b) {
    for (const int n : kRideCounts) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
}

// Times `change` on the UI thread with the writer in the background, against encoding the
// document as a tree, as every save did before; the write is waited for outside the time.
template <typename Change>
void onTheUiThread(benchmark::State& bench, LoadedApp& app, Change&& change) {
    app.appCore.core.writer.runInBackground();
    double ours = 0, baseline = 0;
    for (auto _ : bench) {
        const auto start = Clock::now();
        change();
        const auto done = Clock::now();
        bench.SetIterationTime(seconds(done - start));
        ours += seconds(done - start);
        app.appCore.core.writer.flush();
        const auto encodeStart = Clock::now();
        benchmark::DoNotOptimize(encodeJson(app.state.decoded.toJson()));
        baseline += seconds(Clock::now() - encodeStart);
    }
    bench.counters["ratio_to_tree_encode"] = ours / baseline;
}

void BM_SaveOnTheUiThread(benchmark::State& bench) {
    LoadedApp app(static_cast<int>(bench.range(0)));
    onTheUiThread(bench, app, [&] { saveSettings(app.appCore.core.ctx); });
}
BENCHMARK(BM_SaveOnTheUiThread)->Apply(rideCounts);

void BM_SaveUntilOnDisk(benchmark::State& bench) {
    LoadedApp app(static_cast<int>(bench.range(0)));
    const std::string bytes = app.state.decoded.encode();
    const std::string plain = app.dir.file("plain");
    double ours = 0, baseline = 0;
    for (auto _ : bench) {
        const auto start = Clock::now();
        saveSettings(app.appCore.core.ctx);
        const auto saved = Clock::now();
        bench.SetIterationTime(seconds(saved - start));
        ours += seconds(saved - start);
        writeFileAtomically(plain, bytes);
        baseline += seconds(Clock::now() - saved);
    }
    bench.counters["ratio_to_write_fsync_rename"] = ours / baseline;
}
BENCHMARK(BM_SaveUntilOnDisk)->Apply(rideCounts);

void BM_ProfileKeystrokeOnTheUiThread(benchmark::State& bench) {
    LoadedApp app(static_cast<int>(bench.range(0)));
    app.rt.scenes().gotoScene("profile");
    auto* profile = dynamic_cast<Profile*>(app.rt.scenes().find("profile"));
    QString name;
    onTheUiThread(bench, app, [&] {
        name = name.size() > 20 ? QString() : name + "a";
        profile->fieldEdited("name", name);
    });
}
BENCHMARK(BM_ProfileKeystrokeOnTheUiThread)->Apply(rideCounts);

void BM_Load(benchmark::State& bench) {
    LoadedApp app(static_cast<int>(bench.range(0)));
    double ours = 0, baseline = 0, domParse = 0;
    // The parser at its best: its buffers sized at the first parse and kept.
    simdjson::dom::parser parser;
    // Each result is freed after its clock stops (freeing is not part of reading), and the
    // document before the bytes are read, so that both reads meet the same free memory.
    for (auto _ : bench) {
        const auto start = Clock::now();
        std::optional document = app.storage.loadDocument("qwerty");
        const auto loaded = Clock::now();
        benchmark::DoNotOptimize(document);
        document.reset();
        bench.SetIterationTime(seconds(loaded - start));
        ours += seconds(loaded - start);
        const auto reading = Clock::now();
        const std::string bytes = readBytes(app.qwerty());
        baseline += seconds(Clock::now() - reading);
        benchmark::DoNotOptimize(bytes);
        const auto parsing = Clock::now();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(bytes).get(root));
        domParse += seconds(Clock::now() - parsing);
    }
    bench.counters["ratio_to_reading_bytes"] = ours / baseline;
    bench.counters["ratio_to_dom_parse"] = ours / domParse;
}
BENCHMARK(BM_Load)->Apply(rideCounts);

}  // namespace
}  // namespace sw
