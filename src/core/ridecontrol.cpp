#include "core/ridecontrol.h"

#include <filesystem>
#include <system_error>

#include "core/ridelists.h"
#include "core/ridestatefile.h"
#include "core/samplelog.h"
#include "core/settingsfields.h"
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

}  // namespace

void closePause(CoreContext& ctx, std::int64_t now) {
    AppState& s = ctx.state;
    // A wall clock set back during the pause adds nothing rather than a negative pause.
    const auto paused = now - s.osTimePause_s;
    if (paused > 0) {
        s.pauseSeconds += static_cast<double>(paused);
        s.pauseIntervals.push_back({s.osTimePause_s, s.osTimePause_s + paused});
    }
}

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
    startRideState(ctx);
    if (side == RideKind::PowerMeter) ctx.commands.send_to_GPS_start();
    return true;
}

bool ridePause(CoreContext& ctx) {
    AppState& s = ctx.state;
    if (s._playing != Playing::Riding) return false;
    s.osTimePause_s = ctx.effects.wallSeconds();
    s._playing = Playing::Paused;
    noteRideState(ctx);
    return true;
}

bool rideResume(CoreContext& ctx) {
    AppState& s = ctx.state;
    if (s._playing != Playing::Paused) return false;
    closePause(ctx, ctx.effects.wallSeconds());
    s._playing = Playing::Riding;
    noteRideState(ctx);
    return true;
}

bool rideConfirmEnd(CoreContext& ctx, RideKind kind) {
    AppState& s = ctx.state;
    if (s._playing == Playing::Stopped) return false;
    // A pause that lasts to the end is paused time of the ride too.
    if (s._playing == Playing::Paused) closePause(ctx, ctx.effects.wallSeconds());
    storeRide(ctx, kind, SettingsView(s.decoded).ftp());
    return true;
}

void storeRide(CoreContext& ctx, RideKind kind, double ftp) {
    AppState& s = ctx.state;
    endRide(ctx, kind, ftp);
    // The activity files come from the record just stored and the samples kept while the
    // ride was logged, on the writer thread. One that fails to write is told, and made on the
    // ride's next Share.
    std::vector<ExportSample> samples = s.rideSamples.take(s.firstFixLine.value_or(s.sampleLines));
    const WorkoutRun* plan = riddenPlan(s.workout, kind == RideKind::Trainer);
    RideMemory memory{stampedPauses(s), 0, s.rideDevices,
                      plan ? std::optional<WorkoutRun>(*plan) : std::nullopt};
    if (!writeEndedRideFiles(ctx, rideRecordAt(s.decoded, kind, 1), kind, std::move(samples),
                             std::move(memory)))
        reportRideFilesFailure(ctx);
    s._playing = Playing::Stopped;
    // The plan a trainer ride rode ends with it.
    if (kind == RideKind::Trainer) s.workout.reset();
    // Stored: nothing is left to recover.
    endRideState(ctx);
}

}  // namespace sw
