// The running ride's state file, "<stamp>.ridestate" beside its sample log: everything the
// ride's record and activity files need that the log does not hold (the side, the start, the
// pauses, what the sample tables and the open 30-sample block hold, the maxima, the devices,
// the FTP). A first line with the start, then one line a moment of the ride with the values
// that changed since the line before, appended as the log's lines are: a kill loses nothing
// handed to the OS, and each line costs the same however long the ride. Every ten seconds both
// files are flushed to the disk, so a power cut loses at most those seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace sw {

inline constexpr std::string_view kRideStateExtension = ".ridestate";
// What a Discard turns the file's name into: kept, never asked about again.
inline constexpr std::string_view kDiscardedRideStateSuffix = ".discarded";
inline constexpr std::int64_t kRideSyncSeconds = 10;

// Whether `name` is a ride's state file, "<stamp>.ridestate".
bool isRideStateName(std::string_view name);

// What the state file works on: the ride, its tables and live slots, the FTP of the settings,
// the clock and the storage.
struct RideStateParts {
    RideStateParts(CoreContext& ctx)
        : ride(ctx.state),
          live(ctx.state),
          tables(ctx.state),
          settings(ctx.state),
          load(ctx.state),
          storage(ctx.storage),
          effects(ctx.effects),
          writer(ctx.writer) {}
    RideState& ride;
    const LiveSlots& live;
    const SampleTables& tables;
    const SettingsState& settings;
    const TrainerLoadState& load;
    const LoadSave& storage;
    CoreEffects& effects;
    SettingsWriter* writer;
};

// At the start of a ride: the file made anew with its first line and the ride's state now.
void startRideState(RideStateParts parts);
// A moment of the running ride: a line of what changed (nothing while no ride is kept).
void noteRideState(RideStateParts parts);
// A ride put back from its file at `path`, whose `lines` moments it holds: the next line goes
// on from the ride's state now.
void continueRideState(RideStateParts parts, std::string path, std::size_t lines);
// The ride ended and was stored: its file goes.
void endRideState(RideStateParts parts);

// A ride read back from its state file: the state at its last whole line.
struct KeptRide {
    RideKind side = RideKind::PowerMeter;
    std::string startTime;
    LocalTime startTime_table;
    std::int64_t osTimeStart_s = 0, osTimePause_s = 0;
    double _startTimePosition = 0;
    // The wall-clock second of the last line, the end of a ride saved as it stands.
    std::int64_t at = 0;
    Playing playing = Playing::Riding;
    double FTP = 0;
    double workoutSeconds = 0, pauseSeconds = 0;
    double _maxHR = 0, _maxPower = 0, _maxSpeed = 0, _maxCadence = 0;
    double totalDistance = 0, total_30s_power = 0;
    std::size_t sampleLines = 0;
    std::optional<std::size_t> firstFixLine;
    SampleTables tables;
    std::vector<PauseInterval> pauses;
    std::vector<LinkedDevice> devices;
    std::size_t lines = 0;
    // The trainer screen's load: its level, mode (1 RESIST, 2 ERG, 3 SIM) and targets.
    int resisValue = 0, trainerMode = 1;
    int ergWatts = 0, simSlopeTenths = 0, simWindKmh = 0;
    // The workout plan the ride rode, where it stood and its laps.
    std::optional<WorkoutRun> workout;
};

// The ride kept in the state file at `path`; none when its first line cannot be read.
std::optional<KeptRide> readRideState(const std::string& path);

// Puts a kept ride back into the state record: start, tables, maxima, pauses and devices,
// `_playing` as it was. The sample log and the state file are the caller's.
void restoreKeptRide(AppState& s, const KeptRide& kept);
// Puts a kept trainer ride's load back, for the trainer screen to show and send when it is made.
void restoreKeptLoad(TrainerLoadState& load, const KeptRide& kept);

}  // namespace sw
