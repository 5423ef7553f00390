// What the result and detail screens show beside a ride's numbers: its chart's columns, its
// best efforts, its FTP estimate and its time in the power zones, all from its sample log.
// Made on a worker from the log's path alone, so the UI thread reads nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/besteffort.h"
#include "core/chartseries.h"

namespace sw {

struct RideChart {
    ChartSeries series;
    BestEfforts best{};
    std::optional<double> ftpEstimate;
    ZoneSeconds zones{};  // all zero without FTP
};

// The chart of the ride logged at `samplePath`, in `columns` columns, its zones of `ftp`;
// nullopt when the log cannot be read (missing, no regular file) or holds no sample.
std::optional<RideChart> rideChartOf(const std::string& samplePath, std::size_t columns,
                                     double ftp);

}  // namespace sw
