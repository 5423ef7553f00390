// Best efforts, power zones and the chart's columns of synthetic rides, against sliding
// windows and column spans worked out here independently of the code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/besteffort.h"
#include "core/chartseries.h"
#include "core/ridingseconds.h"

namespace sw {
namespace {

// One line a second at `from` + i seconds of the log.
void addSeconds(std::vector<ExportSample>& ride, double from, const std::vector<double>& watts) {
    // Each call adds one unbroken piece. A pause arises when the next call starts well after the
    // last second of this one, because nothing is written for the gap.
    for (std::size_t i = 0; i < watts.size(); ++i) {
        ExportSample s;
        s.secs = from + static_cast<double>(i);
        s.power = watts[i];
        s.cad = 90;
        s.hr = 140;
        s.kmh = 30;
        ride.push_back(s);
    }
}

std::vector<double> repeat(std::size_t n, double w) {
    return std::vector<double>(n, w);
}
std::vector<double> join(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every window of `span` seconds, each summed from scratch.
std::optional<double> slidingBest(const std::vector<double>& watts, std::size_t span) {
    // A ride shorter than the window has no best effort at all, which is different from a best of
    // zero.
    if (watts.size() < span) return std::nullopt;
    // Starts below any possible mean, as the watts used here are never negative, so even an
    // all-zero window would replace it.
    double best = -1;
    for (std::size_t i = 0; i + span <= watts.size(); ++i) {
        double sum = 0;
        for (std::size_t j = i; j < i + span; ++j) sum += watts[j];
        best = std::max(best, sum / static_cast<double>(span));
    }
    return best;
}

struct RideCase {
    const char* name;
    // Pieces of riding, each starting at its own log time (a later start is a pause).
    std::vector<std::pair<double, std::vector<double>>> pieces;
};

std::vector<RideCase> rideCases() {
    // 1205 seconds in all, just enough for a 20 min window to exist around the sprint.
    std::vector<double> sprint = join(join(repeat(600, 150), repeat(5, 900)), repeat(600, 150));
    std::vector<double> varied;
    // The fixed seed repeats the same ride on each run, and whole watts keep the window sums
    // exact.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> watts(0, 600);
    for (int i = 0; i < 4000; ++i) varied.push_back(std::floor(watts(rng)));
    return {
        {"steady 200 W for 70 min", {{0, repeat(4200, 200)}}},
        {"step 100 W to 300 W at 60 s", {{0, join(repeat(60, 100), repeat(1300, 300))}}},
        {"5 s sprint of 900 W", {{0, sprint}}},
        // The pauses fall inside the 5 s, 1 min and 20 min windows: riding time only counts.
        {"pauses inside the windows",
         {{0, repeat(3, 800)},
          {100, repeat(2, 800)},
          {400, repeat(700, 250)},
          {5000, repeat(600, 270)}}},
        {"shorter than 5 s", {{0, repeat(4, 300)}}},
        {"shorter than 5 min", {{0, repeat(299, 300)}}},
        {"varied, 66 min", {{0, varied}}},
    };
}

TEST(BestEfforts, MatchSlidingWindowsOverRidingTime) {
    for (const RideCase& c : rideCases()) {
        SCOPED_TRACE(c.name);
        std::vector<ExportSample> samples;
        std::vector<double> riding;
        for (const auto& [from, watts] : c.pieces) {
            addSeconds(samples, from, watts);
            // The pieces are joined without their gaps, so a window runs straight across a pause.
            // In the case with pauses, 3 s and then 2 s at 800 W, nearly 100 s apart in the log,
            // make a full 5 s best of 800 W.
            riding = join(riding, watts);
        }
        const RidingSeconds seconds = ridingSeconds(samples);
        // Stops here if a pause was counted as riding or a second was lost, since the windows
        // below would then not line up.
        ASSERT_EQ(seconds.size(), riding.size());
        const BestEfforts best = bestEfforts(seconds.power);
        for (std::size_t w = 0; w < kBestEffortSeconds.size(); ++w) {
            SCOPED_TRACE(kBestEffortSeconds[w]);
            const std::optional<double> expected = slidingBest(riding, kBestEffortSeconds[w]);
            // Both sides must agree on whether the effort exists before either value is read.
            ASSERT_EQ(best[w].has_value(), expected.has_value());
            if (expected) {
                EXPECT_NEAR(*best[w], *expected, 1e-9);
            }
        }
        const std::optional<double> ftp = ftpEstimate(best);
        // The estimate rests on the 20 min best, so it exists from 1200 riding seconds on.
        ASSERT_EQ(ftp.has_value(), riding.size() >= 1200);
        if (ftp) {
            const double expected = *slidingBest(riding, 1200) * 0.95;
            // The estimate is 95 % of the 20 min best brought down to whole watts, so it may lie
            // less than one watt below the exact figure but not above it. The small allowance
            // covers floating-point error in the product.
            EXPECT_LE(*ftp, expected + 1e-9);
            EXPECT_GT(*ftp, expected - 1);
            EXPECT_EQ(*ftp, std::floor(*ftp));
        }
    }
}

TEST(BestEfforts, WorkedExamples) {
    std::vector<ExportSample> step;
    // The 300 W part lasts 1300 s, long enough to hold a whole 20 min window, so the 100 W start
    // does not lower that best: 300 * 0.95 = 285.
    addSeconds(step, 0, join(repeat(60, 100), repeat(1300, 300)));
    const BestEfforts best = bestEfforts(ridingSeconds(step).power);
    EXPECT_EQ(*best[0], 300);
    EXPECT_EQ(*best[1], 300);
    EXPECT_EQ(*best[3], 300);
    EXPECT_FALSE(best[4]);  // 1360 s ride: no hour
    EXPECT_EQ(*ftpEstimate(best), 285);

    std::vector<ExportSample> sprint;
    addSeconds(sprint, 0, join(join(repeat(600, 150), repeat(5, 900)), repeat(600, 150)));
    const BestEfforts sprinted = bestEfforts(ridingSeconds(sprint).power);
    EXPECT_EQ(*sprinted[0], 900);
    // The best minute holds the whole sprint and 55 s of the 150 W around it.
    EXPECT_EQ(*sprinted[1], (5 * 900 + 55 * 150) / 60.0);  // 212.5
}

TEST(RidingSeconds, MeansOfTheLinesOfEachSecondAndPauses) {
    // Four lines a second, a second without lines held, then a pause of 10 s.
    std::vector<ExportSample> samples;
    for (const auto& [secs, watts] : std::vector<std::pair<double, double>>{
             {0.25, 100}, {0.5, 200}, {0.75, 300}, {1.25, 400}, {3.25, 500}, {13.5, 600}}) {
        ExportSample s;
        s.secs = secs;
        s.power = watts;
        samples.push_back(s);
    }
    const RidingSeconds r = ridingSeconds(samples);
    // Second 0 is the mean of 100, 200 and 300. Second 2 has no line and repeats the 400 before
    // it. The jump from 3.25 to 13.5 is a pause, so its missing seconds are left out and 600
    // follows 500 directly.
    EXPECT_EQ(r.power, (std::vector<double>{200, 400, 400, 500, 600}));
    // A pause is recorded as the index of the first riding second after it, here the 600 W at
    // index 4, not as a log time.
    EXPECT_EQ(r.pauses, (std::vector<std::size_t>{4}));
}

// Each upper bound belongs to its zone: at an FTP of 200, 110 W is exactly 55 % and falls in zone
// 0, while 111 W falls in zone 1. Zero power gives -1, meaning no zone.
int zoneOf(double watts, double ftp) {
    const double p = watts / ftp * 100;
    if (p <= 0) return -1;
    if (p <= 55) return 0;
    if (p <= 75) return 1;
    if (p <= 90) return 2;
    if (p <= 105) return 3;
    if (p <= 120) return 4;
    if (p <= 150) return 5;
    return 6;
}

TEST(PowerZones, TimeInEachZoneAgainstTheZoneBounds) {
    // The bounds themselves and a watt either side, and seconds without power.
    std::vector<double> watts{0, 0};
    // These are 55, 75, 90, 105, 120 and 150 % of 200 W, the upper bounds for the first FTP tried
    // below.
    for (const double top : {110.0, 150.0, 180.0, 210.0, 240.0, 300.0}) {
        for (const double w : {top - 1, top, top + 1}) watts.push_back(w);
    }
    for (const RideCase& c : rideCases()) {
        for (const auto& piece : c.pieces) watts = join(watts, piece.second);
    }
    // With an FTP of 0 no percentage can be formed, so the expected time stays zero in each zone.
    for (const double ftp : {200.0, 250.0, 0.0}) {
        SCOPED_TRACE(ftp);
        ZoneSeconds expected{};
        if (ftp > 0) {
            for (const double w : watts) {
                // The check on z keeps -1 from being cast to a huge index.
                if (const int z = zoneOf(w, ftp); z >= 0) ++expected[static_cast<std::size_t>(z)];
            }
        }
        EXPECT_EQ(zoneSeconds(watts, ftp), expected);
    }
    const ZoneSeconds steady = zoneSeconds(repeat(3600, 200), 200);
    EXPECT_EQ(steady[3], 3600u);  // 100 % of FTP: (90, 105]
}

TEST(ChartSeries, StepRideColumnsHoldTheirSecondsWatts) {
    std::vector<ExportSample> step;
    addSeconds(step, 0, join(repeat(60, 100), repeat(60, 300)));
    // The 120 seconds are spread over more columns than seconds, exactly as many, and fewer. With
    // 37 columns about 3.2 seconds share one, yet seconds 30 and 90 lie far enough from the step
    // at 60 that their columns hold a single wattage.
    for (const std::size_t columns : {400u, 120u, 37u}) {
        SCOPED_TRACE(columns);
        const ChartSeries chart = reduceSeries(ridingSeconds(step), columns);
        ASSERT_EQ(chart.columns(), columns);
        const ColumnRange at30 = chart.power[columnOf(30, chart.seconds, columns)];
        const ColumnRange at90 = chart.power[columnOf(90, chart.seconds, columns)];
        EXPECT_EQ(at30.lo, 100);
        EXPECT_EQ(at30.hi, 100);
        EXPECT_EQ(at90.lo, 300);
        EXPECT_EQ(at90.hi, 300);
        EXPECT_EQ(chart.maxPower, 300);
        // The jump in power is no pause, so no column may break the line.
        EXPECT_EQ(std::count(chart.pauseBefore.begin(), chart.pauseBefore.end(), true), 0);
    }
}

TEST(ChartSeries, APauseBreaksTheLineAtItsColumn) {
    std::vector<ExportSample> ride;
    addSeconds(ride, 0, repeat(100, 200));
    addSeconds(ride, 400, repeat(100, 200));  // a 300 s stop
    for (const std::size_t columns : {400u, 50u}) {
        SCOPED_TRACE(columns);
        const ChartSeries chart = reduceSeries(ridingSeconds(ride), columns);
        // The axis counts riding seconds, so the stop takes no width: 100 + 100.
        ASSERT_EQ(chart.seconds, 200u);
        std::vector<std::size_t> broken;
        for (std::size_t c = 0; c < columns; ++c) {
            if (chart.pauseBefore[c]) broken.push_back(c);
        }
        // Riding resumes at second 100 of 200, the middle of the chart: column 200 of 400 or 25 of
        // 50. With 400 columns a second covers two of them, and still only the first is marked.
        EXPECT_EQ(broken, (std::vector<std::size_t>{columns / 2}));
    }
}

TEST(ChartSeries, ADayIn400ColumnsKeepsEveryColumnsMinAndMax) {
    std::vector<ExportSample> day;
    std::vector<double> watts;
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> w(0, 1500);
    for (int i = 0; i < 86400; ++i) watts.push_back(w(rng));
    addSeconds(day, 0, watts);
    const ChartSeries chart = reduceSeries(ridingSeconds(day), 400);
    ASSERT_EQ(chart.columns(), 400u);
    // 86,400 / 400: 216 seconds a column.
    for (std::size_t c = 0; c < 400; ++c) {
        // The day divides evenly, so the spans touch without sharing a second and the last one
        // ends exactly at 86,400.
        const auto begin = watts.begin() + static_cast<long>(c * 216);
        const auto [lo, hi] = std::minmax_element(begin, begin + 216);
        ASSERT_EQ(chart.power[c].lo, *lo) << c;
        ASSERT_EQ(chart.power[c].hi, *hi) << c;
    }
}

TEST(ChartSeries, ThreeSecondAverageStopsAtAPause) {
    std::vector<ExportSample> ride;
    addSeconds(ride, 0, {100, 200, 300, 400});
    addSeconds(ride, 100, {600, 900});
    const RidingSeconds r = ridingSeconds(ride);
    // Each value is the mean of its second and up to two before it: 400 averages with 200 and 300
    // to 300. After the pause the window starts afresh, so 600 stands alone and 900 averages only
    // with it, giving 750.
    EXPECT_EQ(powerAverage(r), (std::vector<double>{100, 150, 200, 300, 600, 750}));
}

}  // namespace
}  // namespace sw
