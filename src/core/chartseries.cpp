/*
 * Turns a ride's per-second series into pairs of lowest and highest value, one pair a chart
 * column. reduceSeries reduces each series over the same spanOf split, the power a second time
 * after powerAverage, and then marks the pauses through columnOf, which searches that same split,
 * so marks and values line up.
 */
#include "core/chartseries.h"

#include <algorithm>

namespace sw {

namespace {

// The seconds [first, end) that column `c` shows.
struct ColumnSpan {
    std::size_t first, end;
};

// The max keeps at least one second in a column when the ride has fewer seconds than columns: 2
// seconds in 5 columns show seconds 0, 0, 0, 1, 1.
ColumnSpan spanOf(std::size_t c, std::size_t seconds, std::size_t columns) {
    const std::size_t first = c * seconds / columns;
    return {first, std::max(first + 1, (c + 1) * seconds / columns)};
}

// Needs at least one second, since the iterators found are read at once. `top` is only raised, so
// one starting at 0 stays 0 for a series without positive values.
std::vector<ColumnRange> reduce(const std::vector<double>& values, std::size_t columns,
                                float& top) {
    std::vector<ColumnRange> out(columns);
    const std::size_t seconds = values.size();
    for (std::size_t c = 0; c < columns; ++c) {
        const ColumnSpan span = spanOf(c, seconds, columns);
        const auto [lo, hi] = std::minmax_element(values.begin() + static_cast<long>(span.first),
                                                  values.begin() + static_cast<long>(span.end));
        out[c] = {static_cast<float>(*lo), static_cast<float>(*hi)};
        top = std::max(top, out[c].hi);
    }
    return out;
}

}  // namespace

std::vector<double> powerAverage(const RidingSeconds& ride) {
    std::vector<double> out(ride.size());
    std::size_t segment = 0;  // the first second after the latest pause
    auto pause = ride.pauses.begin();
    for (std::size_t k = 0; k < ride.size(); ++k) {
        while (pause != ride.pauses.end() && *pause <= k) segment = *pause++;
        // The test comes before the subtraction because the unsigned difference would wrap in the
        // first seconds. With a pause at 10, second 11 averages only 10 and 11. The pauses must
        // ascend for `segment` to be the latest.
        const std::size_t from = std::max(
            segment, k + 1 >= kPowerAverageSeconds ? k + 1 - kPowerAverageSeconds : std::size_t{0});
        double sum = 0;
        for (std::size_t j = from; j <= k; ++j) sum += ride.power[j];
        out[k] = sum / static_cast<double>(k + 1 - from);
    }
    return out;
}

// Both counts must be above 0. For second 1 of 2 in 5 columns the division gives column 4, and the
// loop steps back to 3, where that second begins.
std::size_t columnOf(std::size_t second, std::size_t seconds, std::size_t columns) {
    // The last column whose first second is at or before `second`, then back over the
    // columns a short ride's second spreads across.
    std::size_t c = std::min(columns - 1, ((second + 1) * columns - 1) / seconds);
    while (c > 0 && spanOf(c - 1, seconds, columns).end > second) --c;
    return c;
}

ChartSeries reduceSeries(const RidingSeconds& ride, std::size_t columns) {
    ChartSeries out;
    out.seconds = ride.size();
    if (out.seconds == 0 || columns == 0) return out;
    float unused = 0;
    out.power = reduce(ride.power, columns, out.maxPower);
    out.power3s = reduce(powerAverage(ride), columns, unused);
    out.cad = reduce(ride.cad, columns, out.maxCad);
    out.hr = reduce(ride.hr, columns, out.maxHr);
    out.kmh = reduce(ride.kmh, columns, out.maxKmh);
    out.balance = reduce(ride.balance, columns, unused);
    out.pauseBefore.assign(columns, false);
    for (const std::size_t second : ride.pauses) {
        // A pause after the last riding second has no column to mark.
        if (second < out.seconds) out.pauseBefore[columnOf(second, out.seconds, columns)] = true;
    }
    return out;
}

}  // namespace sw
