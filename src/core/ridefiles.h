// The activity files of a stored ride, `<stamp>.fit` and `<stamp>.tcx`, written beside its
// sample log `<stamp>.csv` in the documents directory. Each is replaced atomically, like the
// settings document, so a crash mid-write leaves the old file or none, never half of one.
#pragma once

#include <string>
#include <string_view>

#include "core/loadsave.h"
#include "core/rideexport.h"

namespace sw {

// Some of a ride's two activity files: those to write, those written, those absent.
struct RideFileSet {
    bool fit = false;
    bool tcx = false;
};

inline constexpr RideFileSet kBothRideFiles{true, true};

// Writes the files of `which`; returns those written.
RideFileSet writeRideFiles(const LoadSave& storage, const std::string& stamp,
                           const RideExport& ride, RideFileSet which = kBothRideFiles);

// The files of the ride that are not in the documents directory at all. Anything in their
// place (a link, a folder) counts as there: it is not ours to replace.
RideFileSet absentRideFiles(const LoadSave& storage, const std::string& stamp);

// Whether `name` is one of a ride's activity files.
bool isRideFileName(std::string_view name);

}  // namespace sw
