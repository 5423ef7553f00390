// The one-second tick (ride clock and signal watchdog) and the app-resumed handling.
// The app drives `tick` from a chain of 1000 ms runtime tweens.
#pragma once

#include "core/state.h"

namespace sw {

// What the ride clock works on: the ride's zero counters, state and start, and the live
// slots it zeroes or counts. Made from the whole record without a word at the call.
struct RideClockParts {
    RideClockParts(AppState& state) : ride(state), trainer(state), live(state) {}
    RideState& ride;
    TrainerSamples& trainer;
    LiveSlots& live;
};

// One tick: the three zero counters count down and zero their stale values; riding sets
// `workoutSeconds` from the wall clock (`wallSeconds`, whole seconds since the epoch).
void rideTick(RideClockParts state, std::int64_t wallSeconds);
// The app came back from the background: riding recomputes `workoutSeconds` from the wall
// clock. (Dropping keyboard focus is the caller's part.)
void rideResumed(RideClockParts state, std::int64_t wallSeconds);

}  // namespace sw
