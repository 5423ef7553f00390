#include "core/ridecontrol.h"

#include <filesystem>
#include <system_error>

#include "core/ridelists.h"
#include "core/samplelog.h"
#include "core/storedridefiles.h"

namespace sw {

namespace {

// The start time of a ride begun now. A stamp that a stored ride or a sample file already has
// would give two rides one file (Share would mail them mixed) and one `date`: the ride then
// takes the next free second instead.
LocalTime freeStartTime(const CoreContext& ctx) {
    LocalTime start = ctx.effects.localNow();
    const auto taken = [&](const std::string& stamp) {
        std::error_code ignored;
        return stampStored(ctx.state.decoded, stamp) ||
               std::filesystem::exists(ctx.storage.pathOf(stamp + ".csv"), ignored);
    };
    for (std::int64_t at = fromLocalTime(start); taken(returnTime(start));)
        start = toLocalTime(++at);
    return start;
}

// The ride's pauses on the clock of its start stamp, which a start moved to a free second
// is ahead of the wall clock by that much.
std::vector<PauseInterval> stampedPauses(const RideState& ride) {
    const std::int64_t shift = fromLocalTime(ride.startTime_table) - ride.osTimeStart_s;
    std::vector<PauseInterval> pauses = ride.pauseIntervals;
    for (PauseInterval& p : pauses) {
        p.start += shift;
        p.end += shift;
    }
    return pauses;
}

// The running pause's seconds added to `pauseSeconds`, the pause kept for the activity files.
void closePause(CoreContext& ctx) {
    AppState& s = ctx.state;
    // A wall clock set back during the pause adds nothing rather than a negative pause.
    const auto paused = ctx.effects.wallSeconds() - s.osTimePause_s;
    if (paused > 0) {
        s.pauseSeconds += static_cast<double>(paused);
        s.pauseIntervals.push_back({s.osTimePause_s, s.osTimePause_s + paused});
    }
}

}  // namespace

bool ridePlay(CoreContext& ctx, RideKind side) {
    AppState& s = ctx.state;
    if (s._playing != Playing::Stopped) return false;

    s.startTime_table = freeStartTime(ctx);
    s.startTime = returnTime(s.startTime_table);
    startRideLog(ctx, s.startTime);

    for (auto* table : {&s.table_30s_power, &s.table_balance, &s.table_HR, &s.table_cadence,
                        &s.table_speed, &s.table_power, &s.table_speed_Moving})
        table->clear();

    s._startTimePosition = s._timePosition;
    s.osTimeStart_s = ctx.effects.wallSeconds();
    s.pauseIntervals.clear();
    s.sampleLines = 0;
    s.firstFixLine.reset();
    s.rideDevices = s.linkedDevices;

    // The block's running sum goes with it: a sum left from an unfinished block of the last
    // ride would be averaged into this ride's first block.
    s.table_every30s_power.clear();
    s.total_30s_power = 0;

    s.totalDistance = 0;
    s._maxHR = s._maxPower = s._maxSpeed = s._maxCadence = 0;
    s.liveCadence = s.liveHeartRate = s.livePower = s.workoutSeconds = s.liveSpeed = 0;
    s.livePowerLeft = s.livePowerRight = s.pauseSeconds = 0;

    s.rideSide = side;
    s._playing = Playing::Riding;
    if (side == RideKind::PowerMeter) ctx.commands.send_to_GPS_start();
    return true;
}

bool ridePause(CoreContext& ctx) {
    AppState& s = ctx.state;
    if (s._playing != Playing::Riding) return false;
    s.osTimePause_s = ctx.effects.wallSeconds();
    s._playing = Playing::Paused;
    return true;
}

bool rideResume(CoreContext& ctx) {
    AppState& s = ctx.state;
    if (s._playing != Playing::Paused) return false;
    closePause(ctx);
    s._playing = Playing::Riding;
    return true;
}

bool rideConfirmEnd(CoreContext& ctx, RideKind kind) {
    AppState& s = ctx.state;
    if (s._playing == Playing::Stopped) return false;
    // A pause that lasts to the end is paused time of the ride too.
    if (s._playing == Playing::Paused) closePause(ctx);
    endRide(ctx, kind);
    // The activity files come from the record just stored and the sample log as it is on
    // disk. One that fails to write is told, and made on the ride's next Share.
    RideMemory memory{stampedPauses(s), s.firstFixLine.value_or(s.sampleLines), s.rideDevices};
    const RideFileSet written = writeStoredRideFiles(ctx.storage, rideRecordAt(s.decoded, kind, 1),
                                                     kind, std::move(memory));
    if (!allWritten(kBothRideFiles, written)) reportRideFilesFailure(ctx);
    s._playing = Playing::Stopped;
    return true;
}

}  // namespace sw
