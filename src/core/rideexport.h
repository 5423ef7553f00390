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

// What a ride's activity files need beyond its record and sample log, kept by ride control
// while the ride ran. A ride stored before these were kept has none of it.
struct RideMemory {
    std::vector<PauseInterval> pauses;
    // The log's lines from this one on carry a GPS fix of the ride itself; those before it
    // carry the last fix of an earlier ride. 0 when not known.
    std::size_t positionsFrom = 0;
    std::vector<LinkedDevice> devices;  // linked at any moment of the ride
};

struct RideExport {
    RideKind kind = RideKind::PowerMeter;
    LocalTime start;  // the record's `dateTable`
    std::vector<ExportSample> samples;
    std::vector<PauseInterval> pauses;  // empty for rides stored before they were kept
    std::vector<LinkedDevice> devices;  // the ride's sensors
    RideRecord totals;                  // the stored record, whose summary figures the files carry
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

// Samples that run backwards or before the start are left out, so the seconds only grow.
// A point's distance is its logged km scaled so that the last point's is the record's
// `distance` (the log's km and the stored total are measured apart), never decreasing.
RideTimeline rideTimeline(const RideExport& ride);

}  // namespace sw
