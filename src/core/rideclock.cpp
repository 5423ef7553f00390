#include "core/rideclock.h"

namespace sw {

namespace {

// Wall-clock seconds since the start, less the completed pauses.
double ridingSeconds(const AppState& s, std::int64_t wallSeconds) {
    return static_cast<double>(wallSeconds - s.osTimeStart_s) - s.pauseSeconds;
}

}  // namespace

void rideTick(AppState& s, std::int64_t wallSeconds) {
    if (--s.lastSpeed_zero <= 0) s.liveSpeed = 0;
    // Only the fifth and sixth quiet ticks zero these, so a later trainer cadence stays.
    --s.lastMsg_zero;
    if (s.lastMsg_zero == 0 || s.lastMsg_zero == -1) {
        s.liveCadence = 0;
        s.livePower = 0;
    }
    --s.lastOtherRPM_zero;
    if (s.lastOtherRPM_zero == 0 || s.lastOtherRPM_zero == -1) s.liveCadence = 0;
    // Read from the wall clock, not counted: a tick lasts 1000 ms plus a frame, and counting
    // would lose about a minute an hour. The shown clock skips a second now and then instead.
    if (s._playing == Playing::Riding) s.workoutSeconds = ridingSeconds(s, wallSeconds);
}

void rideResumed(AppState& s, std::int64_t wallSeconds) {
    // The tick stood still in the background; the wall clock did not.
    if (s._playing == Playing::Riding) s.workoutSeconds = ridingSeconds(s, wallSeconds);
}

}  // namespace sw
