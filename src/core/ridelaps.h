// A workout ride's laps, one a step as the ride reached it, each with its own figures, for the
// activity files. Other rides have none: their files keep the one lap of the ride's totals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/rideexport.h"

namespace sw {

struct RideLap {
    std::size_t step = 0;                      // the plan's step
    std::int64_t start = 0, end = 0;           // UTC seconds
    std::size_t firstPoint = 0, endPoint = 0;  // the timeline's points in it, [first, end)
    double ridingSeconds = 0;
    double km = 0;
    double avgPower = 0, maxPower = 0, avgCadence = 0, maxCadence = 0;
    double avgHR = 0, maxHR = 0;  // 0 without a strap
    double avgKmh = 0, maxKmh = 0;
};

// The laps of `ride` over its timeline `line`: a lap begins at the first point of its step's
// riding second and ends where the next begins (the last at the ride's end); its riding time
// runs from its step's mark to the next, so the laps add up to the ride's time. A step skipped
// within a second is a lap of no time.
std::vector<RideLap> rideLaps(const RideExport& ride, const RideTimeline& line);

}  // namespace sw
