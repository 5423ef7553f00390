#include "core/rideclock.h"

namespace sw {

namespace {

// Wall-clock seconds since the start, less the completed pauses.
double ridingSeconds(const RideClockParts& s, std::int64_t wallSeconds) {
    return static_cast<double>(wallSeconds - s.ride.osTimeStart_s) - s.live.pauseSeconds;
}

}  // namespace

void rideTick(RideClockParts s, std::int64_t wallSeconds) {
    if (--s.ride.lastSpeed_zero <= 0) {
        s.live.liveSpeed = 0;
        // The trainer's own power and speed go quiet with it, until its next sample.
        s.trainer.resisPower = 0;
        s.trainer.speedadada = 0;
    }
    // Only the fifth and sixth quiet ticks zero these, so a later trainer cadence stays.
    --s.ride.lastMsg_zero;
    if (s.ride.lastMsg_zero == 0 || s.ride.lastMsg_zero == -1) {
        s.live.liveCadence = 0;
        s.live.livePower = 0;
    }
    --s.ride.lastOtherRPM_zero;
    if (s.ride.lastOtherRPM_zero == 0 || s.ride.lastOtherRPM_zero == -1) s.live.liveCadence = 0;
    // Read from the wall clock, not counted: a tick lasts 1000 ms plus a frame, and counting
    // would lose about a minute an hour. The shown clock skips a second now and then instead.
    if (s.ride._playing == Playing::Riding) s.live.workoutSeconds = ridingSeconds(s, wallSeconds);
}

void rideResumed(RideClockParts s, std::int64_t wallSeconds) {
    // The tick stood still in the background; the wall clock did not.
    if (s.ride._playing == Playing::Riding) s.live.workoutSeconds = ridingSeconds(s, wallSeconds);
}

}  // namespace sw
