// A stored ride as the activity files (FIT, TCX) need it, and its per-second timeline. The
// struct is plain data filled from a ride record, its sample log and the pauses ride control
// kept, so that the file encoders know nothing of the settings document or the live state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/localtime.h"
#include "core/riderecord.h"
#include "core/ridesummary.h"
#include "core/state.h"

namespace sw {

// One line of the ride sample log, its columns as numbers.
struct ExportSample {
    // Power meter: seconds since the start, pauses included; trainer: riding seconds.
    double secs = 0;
    double cad = 0;
    double hr = 0;
    double km = 0;
    double kmh = 0;
    double power = 0;
    double balance = 50;  // the left crank's share, %
    bool hasPosition = false;
    double lat = 0;  // degrees
    double lon = 0;
};

struct RideExport {
    RideKind kind = RideKind::PowerMeter;
    LocalTime start;  // the record's `dateTable`
    std::vector<ExportSample> samples;
    std::vector<PauseInterval> pauses;  // empty for rides stored before they were kept
    RideRecord totals;                  // the stored record, whose summary figures the files carry
};

// One second of riding: its UTC second and the last sample of that second.
struct TrackPoint {
    std::int64_t utc = 0;
    std::size_t sample = 0;  // index into RideExport::samples
};

struct RideTimeline {
    std::int64_t start = 0;  // UTC seconds since the epoch, from the local start time and TZ
    // The moment the ride ended: start + riding + paused seconds, or the last point if later.
    std::int64_t end = 0;
    std::vector<PauseInterval> pauses;  // in order, within start..end, none empty or overlapping
    std::vector<TrackPoint> points;     // strictly increasing seconds
};

// Samples that run backwards or before the start are left out, so the seconds only grow.
RideTimeline rideTimeline(const RideExport& ride);

}  // namespace sw
