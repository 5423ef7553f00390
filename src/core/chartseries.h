// A ride's chart as it is drawn: its riding seconds brought down to one column a pixel, each
// column the lowest and highest value of its seconds in each series, so that a day's ride
// keeps every peak however narrow the chart. Computed from a copy on a worker.
#pragma once

#include <cstddef>
#include <vector>

#include "core/ridingseconds.h"

namespace sw {

struct ColumnRange {
    float lo = 0;
    float hi = 0;
};

// The seconds of the 3 s power average: the second itself and the two before it.
inline constexpr std::size_t kPowerAverageSeconds = 3;

struct ChartSeries {
    std::size_t seconds = 0;  // riding seconds across the chart
    // One entry a column; empty without seconds.
    std::vector<ColumnRange> power, power3s, cad, hr, kmh, balance;
    // Whether a pause lies at the start of the column: its line is not joined to the one
    // before.
    std::vector<bool> pauseBefore;
    // The highest value of each series, for its axis.
    float maxPower = 0, maxCad = 0, maxHr = 0, maxKmh = 0;
    std::size_t columns() const { return power.size(); }
};

// The mean of each second and the (kPowerAverageSeconds - 1) before it, not reaching back
// across a pause.
std::vector<double> powerAverage(const RidingSeconds& ride);

// The first column that shows riding second `second` of a ride of `seconds` in `columns`.
std::size_t columnOf(std::size_t second, std::size_t seconds, std::size_t columns);

// The ride in `columns` columns (none for a ride without seconds or a chart without width).
// A ride shorter than the chart is wide spreads each second over the columns it covers.
ChartSeries reduceSeries(const RidingSeconds& ride, std::size_t columns);

}  // namespace sw
