// The ride sample log: the file that `_path` points at, appended to one whole line at a time
// (opened, appended, closed, so each line is on disk when written), and the start-up file
// "QAQ" that is its first target.
#pragma once

#include <string>

#include "core/context.h"

namespace sw {

inline constexpr const char* kSampleLogHeader = "secs,cad,hr,km,km/h,power,balance,lon,lat";

// Creates "QAQ" anew with its three lines and points `_path` at it.
void startSampleLog(CoreContext& ctx);
// Points `_path` at "<stamp>.csv" in the documents directory and appends the header line.
void startRideLog(CoreContext& ctx, const std::string& stamp);
// Appends `text` to the file at `_path` (nothing while it is empty); a failed write is
// reported as a failed save.
void writeFile(CoreContext& ctx, const std::string& text);

// One data line of nine fields, line feed included. `trainer` picks the trainer form of the
// first and fourth fields.
std::string sampleLine(const AppState& state, bool trainer);

}  // namespace sw
