// The activity files of a stored ride, made from what was stored: the totals of its record and
// the samples of its sample log read back from disk, so that the files carry what the CSV
// carries. Written when a ride is stored, with the pauses ride control kept; a ride stored
// before the files existed gets them on its first Share, without pauses.
#pragma once

#include <vector>

#include "core/context.h"
#include "core/loadsave.h"
#include "core/rideexport.h"
#include "core/ridefiles.h"
#include "core/riderecord.h"

namespace sw {

// The export of `record`: its kind, its date table as the start, its totals, the samples and
// what the ride kept. A sample carries a position only from a fix of the ride itself: none on
// a trainer ride, none before the ride's first fix.
RideExport storedRideExport(const RideRecord& record, RideKind kind,
                            std::vector<ExportSample> samples, RideMemory memory);

// Writes the files of `which` for a stored ride; returns those written. Nothing is written when
// the record's `date` is no start stamp (a damaged document must not name a path), when it has
// no date table, or when its sample log cannot be read.
RideFileSet writeStoredRideFiles(const LoadSave& storage, const RideRecord& record, RideKind kind,
                                 RideMemory memory, RideFileSet which = kBothRideFiles);

// Whether every file of `wanted` is in `written`.
bool allWritten(RideFileSet wanted, RideFileSet written);

// Tells the rider, once a run, that a stored ride's activity files could not be written
// (the ride itself is in the document).
void reportRideFilesFailure(CoreContext& ctx);

// Share of the result and detail screens: the ride's files that are absent made without
// pauses (a failure told as above; they stay absent, so the next Share tries them again),
// then `mail` with the ride's sample file (the host attaches the activity files beside it).
// Nothing for a record without a date.
void shareRide(CoreContext& ctx, const RideRecord& record, RideKind kind);

}  // namespace sw
