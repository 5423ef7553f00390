// A stored ride as the activity files (FIT, TCX) need it, and its per-second timeline. The
// struct is plain data filled from a ride record, its sample log and the pauses ride control
// kept, so that the file encoders know nothing of the settings document or the live state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/exportsample.h"
#include "core/localtime.h"
#include "core/riderecord.h"
#include "core/ridesummary.h"
#include "core/state.h"

namespace sw {

// What a ride's activity files need beyond its record and sample log, kept by ride control
// while the ride ran. A ride stored before these were kept has none of it.
struct RideMemory {
    std::vector<PauseInterval> pauses;
    // The log's lines from this one on carry a GPS fix of the ride itself; those before it
    // carry the last fix of an earlier ride. 0 when not known.
    std::size_t positionsFrom = 0;
    std::vector<LinkedDevice> devices;  // linked at any moment of the ride
    // The workout plan a trainer ride rode, with its laps; none for other rides.
    std::optional<WorkoutRun> workout;
};

struct RideExport {
    RideKind kind = RideKind::PowerMeter;
    LocalTime start;  // the record's `dateTable`
    std::vector<ExportSample> samples;
    std::vector<PauseInterval> pauses;  // empty for rides stored before they were kept
    std::vector<LinkedDevice> devices;  // the ride's sensors
    RideRecord totals;                  // the stored record, whose summary figures the files carry
    // A ride of a plan: the files get a lap per step and, in FIT, the plan itself.
    std::optional<WorkoutRun> workout;
};

// One second of riding: its UTC second, the last sample of that second and the distance the
// files give it.
struct TrackPoint {
    std::int64_t utc = 0;
    std::size_t sample = 0;  // index into RideExport::samples
    double km = 0;
};

struct RideTimeline {
    std::int64_t start = 0;  // UTC seconds since the epoch, from the local start time and TZ
    // The moment the ride ended: start + riding + paused seconds, or the last point if later.
    std::int64_t end = 0;
    std::vector<PauseInterval> pauses;  // in order, within start..end, none empty or overlapping
    std::vector<TrackPoint> points;     // strictly increasing seconds
};

// A sample's `secs` as its whole second; -1 for one that is no time (NaN, huge).
std::int64_t wholeSeconds(double x);

// Samples that run backwards or before the start are left out, so the seconds only grow.
// A point's distance is its logged km scaled so that the last point's is the record's
// `distance` (the log's km and the stored total are measured apart), never decreasing.
RideTimeline rideTimeline(const RideExport& ride);

}  // namespace sw
