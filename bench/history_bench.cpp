// The History tap over 0, 1k, 10k and 50k stored rides, and coming back to the history from a
// ride's detail: the scene made, its rows filled and the texts of a screenful of rows asked
// for, as a view asks for them. The rides are read from their stored text as at start, so the
// rows come from the index the loader built. The goal is the same time at every count (the
// 0-ride run is the baseline) and under 16 ms; opening the detail decodes its one record.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/documentreader.h"
#include "core/jsonencoder.h"
#include "ridedocument.h"
#include "screens/ridehistory.h"
#include "support/viewlessapp.h"

namespace sw {
namespace {

struct History : support::ViewlessApp {
    explicit History(int rides) {
        state.decoded = *readSettingsDocument(encodeJson(bench::documentWithRides(rides)));
        rt.scenes().gotoScene("titleMenu");
    }
    // A screenful of rows, as the list view asks for them.
    void showRows() {
        auto* history = dynamic_cast<RideHistory*>(rt.scenes().find("recode"));
        HistoryRows& rows = *history->rowModel();
        for (int row = 0; row < std::min(5, rows.rowCount()); ++row)
            for (const int role : {HistoryRows::DateRole, HistoryRows::TimeRole,
                                   HistoryRows::DistanceRole, HistoryRows::SpeedRole})
                benchmark::DoNotOptimize(rows.data(rows.index(row), role));
    }
};

void rideCounts(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000)->Arg(50000)->ArgName("rides")->Unit(benchmark::kMicrosecond);
}

void BM_HistoryTap(benchmark::State& bench) {
    History app(static_cast<int>(bench.range(0)));
    // The list changes between two visits, as a ride stored or removed changes it.
    StoredRideList* list = app.state.decoded.rides(RideKind::PowerMeter);
    const StoredRideList lists[] = {*list, StoredRideList(list->rides())};
    for (std::size_t i = 0; auto _ : bench) {
        app.rt.scenes().gotoScene("recode");
        app.showRows();
        bench.PauseTiming();
        app.rt.scenes().gotoScene("titleMenu");
        *list = lists[++i % 2];
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryTap)->Apply(rideCounts);

void BM_HistoryBackFromDetail(benchmark::State& bench) {
    History app(static_cast<int>(bench.range(0)));
    app.rt.scenes().gotoScene("recode");
    for (auto _ : bench) {
        bench.PauseTiming();
        app.rt.scenes().gotoScene("recode_detail");
        bench.ResumeTiming();
        app.rt.scenes().gotoScene("recode");
        app.showRows();
    }
}
BENCHMARK(BM_HistoryBackFromDetail)->Apply(rideCounts);

}  // namespace
}  // namespace sw
