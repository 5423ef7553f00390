/*
 * Cuts the timeline into one lap per workout mark. A single cursor walks the points forward
 * through the laps, each lap's figures are summed from the samples its points refer to, and a
 * second pass sets the ends from the starts. The marks need to be in rising order of riding
 * second, since the cursor never goes back.
 */
#include "core/ridelaps.h"

#include <algorithm>

namespace sw {

namespace {

void addFigures(RideLap& lap, const RideExport& ride, const RideTimeline& line) {
    const std::size_t n = lap.endPoint - lap.firstPoint;
    if (n == 0) return;
    // Measured from the point before the lap, so the stretch between two laps is not lost: with
    // points at 1.0, 1.2 and 1.5 km, a lap of the last two gets 0.5 km, not 0.3.
    const double before = lap.firstPoint > 0 ? line.points[lap.firstPoint - 1].km : 0;
    lap.km = line.points[lap.endPoint - 1].km - before;
    double power = 0, cadence = 0, hr = 0, kmh = 0;
    std::size_t hrCount = 0;
    for (std::size_t i = lap.firstPoint; i < lap.endPoint; ++i) {
        const ExportSample& s = ride.samples[line.points[i].sample];
        power += s.power;
        cadence += s.cad;
        kmh += s.kmh;
        lap.maxPower = std::max(lap.maxPower, s.power);
        lap.maxCadence = std::max(lap.maxCadence, s.cad);
        lap.maxKmh = std::max(lap.maxKmh, s.kmh);
        // Seconds without a heart rate are left out of its average: 0, 120 and 130 give 125.
        // Power, cadence and speed do count their zeros.
        if (s.hr > 0) {
            hr += s.hr;
            ++hrCount;
            lap.maxHR = std::max(lap.maxHR, s.hr);
        }
    }
    lap.avgPower = power / n;
    lap.avgCadence = cadence / n;
    lap.avgKmh = kmh / n;
    lap.avgHR = hrCount > 0 ? hr / hrCount : 0;
}

}  // namespace

std::vector<RideLap> rideLaps(const RideExport& ride, const RideTimeline& line) {
    std::vector<RideLap> laps;
    if (!ride.workout) return laps;
    const std::vector<WorkoutLap>& marks = ride.workout->laps;
    // The riding second a point belongs to: a trainer's samples count riding seconds.
    const auto secondOf = [&](std::size_t point) {
        return ride.samples[line.points[point].sample].secs;
    };
    std::size_t point = 0;
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const bool last = m + 1 == marks.size();
        // The last lap runs to the ride's total time, which also caps the others. With marks at 0
        // and 300 and a total of 280, the laps get 280 and 0 seconds.
        const double next = last ? ride.totals.time : marks[m + 1].rideSecond;
        RideLap lap;
        lap.step = marks[m].step;
        // The riding time from its mark to the next, so the laps add up to the ride's.
        lap.ridingSeconds = std::max(0.0, std::min(next, ride.totals.time) - marks[m].rideSecond);
        while (point < line.points.size() && secondOf(point) < marks[m].rideSecond) ++point;
        // Points before the first mark fall in no lap. Two marks on the same second leave the
        // earlier lap an empty range, and its figures stay 0.
        lap.firstPoint = point;
        while (point < line.points.size() && (last || secondOf(point) < next)) ++point;
        lap.endPoint = point;
        // The first lap starts with the ride even if its first point comes later; a lap reached
        // after the last point starts at the ride's end.
        lap.start = m == 0                                ? line.start
                    : lap.firstPoint < line.points.size() ? line.points[lap.firstPoint].utc
                                                          : line.end;
        addFigures(lap, ride, line);
        laps.push_back(lap);
    }
    for (std::size_t i = 0; i < laps.size(); ++i)
        laps[i].end = i + 1 < laps.size() ? std::max(laps[i].start, laps[i + 1].start) : line.end;
    return laps;
}

}  // namespace sw
