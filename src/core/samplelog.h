// The ride sample log: the file that `_path` points at, appended to one whole line at a time
// (kept open for the ride, each line handed to the OS as it is written, so that a kill of the
// app loses none), and the start-up file "QAQ" that is its first target.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace sw {

inline constexpr const char* kSampleLogHeader = "secs,cad,hr,km,km/h,power,balance,lon,lat";

// What the sample log works on: the ride's `_path`, the storage module that places the file,
// and where a failed write is reported (once a run, as a failed save).
struct SampleLogParts {
    SampleLogParts(CoreContext& ctx)
        : ride(ctx.state), settings(ctx.state), storage(ctx.storage), effects(ctx.effects) {}
    RideState& ride;
    SettingsState& settings;
    const LoadSave& storage;
    CoreEffects& effects;
};

// The start-up file, the sample log's target until a ride starts.
inline constexpr std::string_view kStartupFile = "QAQ";

// Whether `name` is a ride's sample log, "<stamp>.csv".
bool isSampleLogName(std::string_view name);

// Creates "QAQ" anew with its three lines and points `_path` at it.
void startSampleLog(SampleLogParts parts);
// Points `_path` at "<stamp>.csv" in the documents directory, created with its header line
// (appended to when the file is there already), and empties `rideSamples`.
void startRideLog(SampleLogParts parts, const std::string& stamp);
// Appends `text` to the file at `_path` (nothing while it is empty); a failed write is
// reported as a failed save, and the next one opens the file again.
void writeFile(SampleLogParts parts, const std::string& text);

// Appends the data line of the ride's latest samples (sampleLine), counts it in `sampleLines`
// and keeps its sample for the activity files (`rideSamples`).
void writeSampleLine(SampleLogParts parts, const LiveSlots& live, bool trainer);

// One data line of nine fields from the ride's latest samples and the live slots, line feed
// included. `trainer` picks the trainer form of the first and fourth fields.
std::string sampleLine(const RideState& ride, const LiveSlots& live, bool trainer);

}  // namespace sw
