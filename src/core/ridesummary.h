// The ride summary and the ride record: what a ride adds to its history list when the user
// confirms its end. The figures come from the sample tables and the live state; the record
// goes first in `myRecord` (power meter) or `myTrainRecord` (trainer) and the document is
// saved. Every stored number is finite, so the saved document always loads again.
#pragma once

#include <nlohmann/json.hpp>

#include "core/context.h"
#include "core/riderecord.h"
#include "core/state.h"

namespace sw {

// The computed figures of one ride, by their record member names.
struct RideSummary {
    double NormalizedPower = 0;
    double TrainingStressScore = 0;
    double avgPower = 0;
    double pedalBalance = 0;
    double avgHR = 0;
    double avgCadence = 0;
    double avgSpeed = 0;
    double avgSpeedMoving = 0;
    double cal = 0;
    double IntensityFactor = 0;
    double FTP = 0;
    // Power meter: `totalDistance` as accumulated; trainer: riding time × avgSpeedMoving.
    double distance = 0;

    // Puts every figure into the record member of its name.
    void fill(RideRecord& record) const;
};

// What the summary and the record read: the ride's start, maxima and distance, the riding and
// paused seconds, and the sample tables. Made from the whole record without a word at the call.
struct RideFigureParts {
    RideFigureParts(const AppState& state) : ride(state), live(state), tables(state) {}
    const RideState& ride;
    const LiveSlots& live;
    const SampleTables& tables;
};

// A result that is not greater than 0 (negative, NaN, the mean of an empty table) becomes 0;
// so does an infinite one, which no document can store.
double zeroRule(double x);

// The summary steps in their order. `ftp` of 0 (not set), or any FTP not above 0, leaves
// IntensityFactor and TrainingStressScore at 0.
RideSummary computeRideSummary(RideFigureParts figures, double ftp, RideKind kind);

// The ride record of `summary` with the start stamps, times and maxima of `figures`.
RideRecord rideRecord(RideFigureParts figures, const RideSummary& summary);

// The ride end: summary with the FTP of the settings document, the trainer distance put
// into `totalDistance`, the record first in its list, then the save. False when the save
// failed (the record stays in memory and goes out with the next save).
bool endRide(CoreContext& ctx, RideKind kind);
// The same with the FTP given (a recovered ride's, as it was kept).
bool endRide(CoreContext& ctx, RideKind kind, double ftp);

}  // namespace sw
