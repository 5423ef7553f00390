#include "core/rideexport.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// Sorted, clipped to the ride, overlaps cut off at the previous pause's end, empties dropped.
std::vector<PauseInterval> tidyPauses(std::vector<PauseInterval> pauses, std::int64_t start,
                                      std::int64_t end) {
    std::sort(pauses.begin(), pauses.end(),
              [](const PauseInterval& a, const PauseInterval& b) { return a.start < b.start; });
    std::vector<PauseInterval> out;
    std::int64_t from = start;
    for (PauseInterval p : pauses) {
        p.start = std::max(p.start, from);
        p.end = std::min(p.end, end);
        if (p.end <= p.start) continue;
        out.push_back(p);
        from = p.end;
    }
    return out;
}

// Sites draw the speed graph from the records' distances and show the session's total, so
// the records run up to that total: a trainer log counts km its own way, and a power-meter
// log's km can stand above or below the stored figure.
void scaleDistances(std::vector<TrackPoint>& points, const RideExport& ride) {
    if (points.empty()) return;
    const double total =
        std::isfinite(ride.totals.distance) ? std::max(0.0, ride.totals.distance) : 0.0;
    const double lastKm = ride.samples[points.back().sample].km;
    const double factor = std::isfinite(lastKm) && lastKm > 0 ? total / lastKm : 0;
    double reached = 0;
    for (TrackPoint& p : points) {
        const double km = ride.samples[p.sample].km * factor;
        reached = std::isfinite(km) ? std::clamp(km, reached, total) : reached;
        p.km = reached;
    }
    points.back().km = total;
}

std::int64_t wholeSeconds(double x) {
    return std::isfinite(x) && std::fabs(x) < 1e12 ? static_cast<std::int64_t>(std::floor(x)) : -1;
}

}  // namespace

RideTimeline rideTimeline(const RideExport& ride) {
    RideTimeline line;
    line.start = fromLocalTime(ride.start);
    const std::int64_t elapsed = std::max<std::int64_t>(
        0, wholeSeconds(ride.totals.time) +
               std::max<std::int64_t>(0, wholeSeconds(ride.totals.pasueTime)));
    line.end = line.start + elapsed;
    line.pauses = tidyPauses(ride.pauses, line.start, line.end);

    // A trainer sample counts riding seconds: every pause that began at or before that riding
    // second shifts it later on the wall clock by the pause's length.
    const bool ridingClock = ride.kind == RideKind::Trainer;
    std::size_t nextPause = 0;
    std::int64_t pausedBefore = 0;
    for (std::size_t i = 0; i < ride.samples.size(); ++i) {
        const std::int64_t secs = wholeSeconds(ride.samples[i].secs);
        if (secs < 0) continue;
        if (ridingClock) {
            while (nextPause < line.pauses.size() &&
                   line.pauses[nextPause].start - line.start - pausedBefore <= secs) {
                pausedBefore += line.pauses[nextPause].end - line.pauses[nextPause].start;
                ++nextPause;
            }
        }
        const std::int64_t utc = line.start + secs + (ridingClock ? pausedBefore : 0);
        if (!line.points.empty() && utc < line.points.back().utc) continue;
        if (!line.points.empty() && utc == line.points.back().utc)
            line.points.back().sample = i;
        else
            line.points.push_back({utc, i});
    }
    if (!line.points.empty()) line.end = std::max(line.end, line.points.back().utc);
    scaleDistances(line.points, ride);
    return line;
}

}  // namespace sw
