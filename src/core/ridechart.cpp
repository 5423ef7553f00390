/*
 * Reads a ride's sample log once and derives every chart figure from the one riding-seconds series
 * made of it.
 */
#include "core/ridechart.h"

#include "core/ridingseconds.h"
#include "core/samplelogreader.h"

namespace sw {

std::optional<RideChart> rideChartOf(const std::string& samplePath, std::size_t columns,
                                     double ftp) {
    const std::optional<std::vector<ExportSample>> samples = readSampleLog(samplePath);
    if (!samples || samples->empty()) return std::nullopt;
    const RidingSeconds seconds = ridingSeconds(*samples);
    RideChart chart;
    chart.series = reduceSeries(seconds, columns);
    chart.best = bestEfforts(seconds.power);
    // Worked out from the best efforts, so those must be filled first.
    chart.ftpEstimate = ftpEstimate(chart.best);
    chart.zones = zoneSeconds(seconds.power, ftp);
    return chart;
}

}  // namespace sw
