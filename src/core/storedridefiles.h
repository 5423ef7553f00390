// The activity files of a stored ride, made from what was stored: the totals of its record and
// the samples its sample log carries. Written on the writer thread when a ride is stored,
// from the samples and pauses kept while it ran; a ride whose files are missing (stored before
// they existed, or a write that failed) gets them on its next Share from its log read back
// from disk, without pauses.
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

// Writes both files of a ride that has just been stored as `record`, from the samples kept
// while it ran, on the context's writer (inline without one). False when they cannot be made
// or, inline, were not all written; in the background a failure is told between frames
// (reportRideFilesWriterFailure).
bool writeEndedRideFiles(CoreContext& ctx, const RideRecord& record, RideKind kind,
                         std::vector<ExportSample> samples, RideMemory memory);

// Whether every file of `wanted` is in `written`.
bool allWritten(RideFileSet wanted, RideFileSet written);

// Tells the rider, once a run, that a stored ride's activity files could not be written
// (the ride itself is in the document).
void reportRideFilesFailure(CoreContext& ctx);

// reportRideFilesFailure for ride files the writer thread failed to write since the last call.
void reportRideFilesWriterFailure(CoreContext& ctx);

// Share of the result and detail screens: once the writer has written what it holds, the
// ride's files that are absent made without
// pauses (a failure told as above; they stay absent, so the next Share tries them again),
// then `mail` with the ride's sample file (the host attaches the activity files beside it).
// Nothing for a record without a date.
void shareRide(CoreContext& ctx, const RideRecord& record, RideKind kind);

}  // namespace sw
