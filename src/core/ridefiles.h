// The activity files of a stored ride, `<stamp>.fit` and `<stamp>.tcx`, written beside its
// sample log `<stamp>.csv` in the documents directory. Each is replaced atomically, like the
// settings document, so a crash mid-write leaves the old file or none, never half of one.
#pragma once

#include <string>

#include "core/loadsave.h"
#include "core/rideexport.h"

namespace sw {

struct RideFilesWritten {
    bool fit = false;
    bool tcx = false;
};

RideFilesWritten writeRideFiles(const LoadSave& storage, const std::string& stamp,
                                const RideExport& ride);

}  // namespace sw
