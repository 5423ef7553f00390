// A stored ride's chart: a 24-hour ride's sample file read, brought to one mean a riding
// second and reduced to a phone's plot on the worker (goal: under 100 ms, at one and at four
// lines a second), the chart item painting those columns (goal: under 2 ms), and what opening
// a ride's detail costs the UI thread now that it hands the chart off (compare with
// BM_HistoryBackFromDetail's scene change, which does the same without the chart).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "core/ridechart.h"
#include "support/tempdatadir.h"
#include "support/viewlessapp.h"
#include "viewitems/ridechartitem.h"

namespace sw {
namespace {

constexpr std::size_t kColumns = 297;  // the plot of a 450-pixel-wide screen

// A day of riding at `perSecond` lines a second, with a pause each hour: values that wander
// as a rider's do, so that each column's range differs from the next one's.
std::string writeDayRide(const std::string& dir, int perSecond) {
    const std::string path = dir + "/20260302093000.csv";
    std::ofstream log(path);
    log << "secs,cad,hr,km,km/h,power,balance,lon,lat\n";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(-3, 3);
    int cad = 85, hr = 130, kmh = 30, power = 200;
    for (int s = 0; s < 24 * 3600; ++s) {
        const int secs = s + (s / 3600) * 300;
        cad = std::clamp(cad + step(random), 60, 110);
        hr = std::clamp(hr + step(random), 90, 185);
        kmh = std::clamp(kmh + step(random), 15, 50);
        power = std::clamp(power + 10 * step(random), 0, 900);
        for (int i = 0; i < perSecond; ++i) {
            log << secs + i / static_cast<double>(perSecond) << "," << cad << "," << hr << ","
                << s / 120.0 << "," << kmh << "," << power << "," << 47 + s % 5
                << ",120.68,24.15\n";
        }
    }
    return path;
}

void BM_RideChartDayLong(benchmark::State& state) {
    support::TempDataDir dir;
    const std::string path = writeDayRide(dir.path(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::optional<RideChart> chart = rideChartOf(path, kColumns, 250);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_RideChartDayLong)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("linesPerSecond")
    ->Unit(benchmark::kMillisecond);

void BM_RideChartPaint(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    static QGuiApplication gui(argc, argv);
    support::TempDataDir dir;
    const std::optional<RideChart> chart = rideChartOf(writeDayRide(dir.path(), 1), kColumns, 250);
    RideChartItem item;
    item.setSize(QSizeF(kColumns, 192));
    item.setSeries(QVariant::fromValue(std::make_shared<const ChartSeries>(chart->series)));
    item.setShown(31);
    for (const char* colour : {"powerColor", "powerRawColor", "hrColor", "cadColor", "speedColor",
                               "balanceColor", "gridColor", "pauseColor"})
        item.setProperty(colour, QColor(200, 120, 60, 180));
    QImage image(kColumns * 2, 192 * 2, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0);
        QPainter painter(&image);
        painter.scale(2, 2);  // a phone's pixel ratio
        item.paint(&painter);
    }
}
BENCHMARK(BM_RideChartPaint)->Unit(benchmark::kMicrosecond);

void BM_RideDetailOpen(benchmark::State& state) {
    support::ViewlessApp app;
    app.state.decoded.set("myRecord", {{{"date", "20260302093000"}, {"time", 86400}}});
    writeDayRide(app.dir.path(), 1);
    app.rt.scenes().gotoScene("recode");
    app.state.nowShowRecord = 1;
    for (auto _ : state) {
        app.rt.scenes().gotoScene("recode_detail");
        state.PauseTiming();
        app.rt.work().awaitAll();
        app.rt.scenes().gotoScene("recode");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RideDetailOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
