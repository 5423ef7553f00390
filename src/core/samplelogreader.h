// Reads a ride sample log back into export samples, so that the activity files of a ride
// can be made from its `<stamp>.csv` alone (rides stored before those files existed).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rideexport.h"

namespace sw {

// The data lines of a sample log. The header and every line that is not nine fields with
// numbers in the first seven are skipped, and so is a last line without its line feed (a
// write cut short). Position is kept when both lon and lat are numbers within range.
std::vector<ExportSample> parseSampleLog(std::string_view text);

// One data line of a sample log, without its line feed, by the same rules; nullopt for a line
// parseSampleLog skips.
std::optional<ExportSample> parseSampleLine(std::string_view line);

// parseSampleLog of the file at `path`; nullopt when it cannot be read or is no regular file.
std::optional<std::vector<ExportSample>> readSampleLog(const std::string& path);

}  // namespace sw
