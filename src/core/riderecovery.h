// Rides that an earlier run left running (killed, crashed, closed mid-ride): a state file
// "<stamp>.ridestate" without a stored record. At the next start the rider saves the ride as
// it stands at its last sample on disk, resumes it paused there, or discards it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/ridestatefile.h"

namespace sw {

struct InterruptedRide {
    std::string stamp;
    // None when the state file cannot be read: the ride then comes from its sample log alone,
    // without its pauses and maxima as they were.
    std::optional<KeptRide> kept;
};

// The interrupted rides in the documents directory, oldest first. A state file whose ride is
// stored already (a run stopped between the store and the file's removal) is removed.
std::vector<InterruptedRide> interruptedRides(CoreContext& ctx);

// Save: the ride stored, with its activity files, as if it had been ended at its last sample
// on disk; its result screen shown. False when its sample log cannot be read.
bool saveInterruptedRide(CoreContext& ctx, const InterruptedRide& ride);

// Resume: the ride back in the state record, paused at its last sample (the time away becomes
// paused time at the next Resume), logging on into the same sample file and state file;
// `GPS_start` sent again on the power-meter side, the trainer's load owed again. The screen is
// the caller's. False when a ride runs already, the state file cannot be read or its log
// cannot be read.
bool resumeInterruptedRide(CoreContext& ctx, const InterruptedRide& ride);

// Discard: nothing stored, nothing removed; the state file renamed aside, not asked about again.
void discardInterruptedRide(CoreContext& ctx, const InterruptedRide& ride);

}  // namespace sw
