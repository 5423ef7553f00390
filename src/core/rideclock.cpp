#include "core/rideclock.h"

namespace sw {

void rideTick(AppState& s) {
    if (--s.lastSpeed_zero <= 0) s.liveSpeed = 0;
    // Only the fifth and sixth quiet ticks zero these, so a later trainer cadence stays.
    --s.lastMsg_zero;
    if (s.lastMsg_zero == 0 || s.lastMsg_zero == -1) {
        s.liveCadence = 0;
        s.livePower = 0;
    }
    --s.lastOtherRPM_zero;
    if (s.lastOtherRPM_zero == 0 || s.lastOtherRPM_zero == -1) s.liveCadence = 0;
    if (s._playing == 3) s.workoutSeconds += 1;
}

void rideResumed(AppState& s, std::int64_t wallSeconds) {
    // The tick stood still in the background; the wall clock did not.
    if (s._playing == 3)
        s.workoutSeconds = static_cast<double>(wallSeconds - s.osTimeStart_s) - s.pauseSeconds;
}

}  // namespace sw
