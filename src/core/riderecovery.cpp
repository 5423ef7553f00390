#include "core/riderecovery.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/datafile.h"
#include "core/livedata.h"
#include "core/ridecontrol.h"
#include "core/ridedate.h"
#include "core/ridelists.h"
#include "core/samplelogreader.h"
#include "core/sceneids.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

namespace fs = std::filesystem;

std::string statePath(const CoreContext& ctx, const std::string& stamp) {
    return ctx.storage.pathOf(stamp + std::string(kRideStateExtension));
}

// The log's header and its first `lines` data lines, as bytes: the ride as its state file
// knows it. A line logged after the state file's last one (a kill between the two writes) is
// not part of it.
std::string_view loggedPart(std::string_view log, std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i <= lines; ++i) {
        const std::size_t at = log.find('\n', end);
        if (at == std::string_view::npos) break;
        end = at + 1;
    }
    return log.substr(0, end);
}

// The ride from its sample log alone, when its state file cannot be read: the tables and
// maxima of its lines, no pauses, riding time from its last line.
KeptRide rideFromLog(const std::string& stamp, const std::vector<ExportSample>& samples) {
    KeptRide k;
    k.startTime = stamp;
    // The stamp's fields, its weekday and day of the year worked out by the clock.
    LocalTime start;
    const auto field = [&](std::size_t at, std::size_t n) {
        return std::stoi(stamp.substr(at, n));
    };
    start.year = field(0, 4);
    start.month = field(4, 2);
    start.day = field(6, 2);
    start.hour = field(8, 2);
    start.min = field(10, 2);
    start.sec = field(12, 2);
    k.startTime_table = toLocalTime(fromLocalTime(start));
    k.osTimeStart_s = fromLocalTime(start);
    k.sampleLines = samples.size();
    for (const ExportSample& x : samples) {
        k.tables.table_power.push_back(x.power);
        k.tables.table_cadence.push_back(x.cad);
        k.tables.table_HR.push_back(x.hr);
        k.tables.table_speed.push_back(x.kmh);
        k.tables.table_speed_Moving.push_back(x.kmh);
        k.tables.table_balance.push_back(x.balance);
        k._maxPower = std::max(k._maxPower, x.power);
        k._maxCadence = std::max(k._maxCadence, x.cad);
        k._maxHR = std::max(k._maxHR, x.hr);
        k._maxSpeed = std::max(k._maxSpeed, x.kmh);
        k.totalDistance = x.km;
        k.workoutSeconds = std::max(0.0, x.secs);
        addToThirtySecondBlock(k.total_30s_power, k.tables, x.power);
    }
    k.at = k.osTimeStart_s + static_cast<std::int64_t>(k.workoutSeconds);
    return k;
}

// The ride put back into the state record with its logged samples, `_path` at its log.
bool restoreRide(CoreContext& ctx, const InterruptedRide& ride, KeptRide& kept,
                 std::string& logged) {
    const std::string logPath = ctx.storage.pathOf(ride.stamp + ".csv");
    const auto log = readDataFile(logPath);
    if (!log) return false;
    if (!ride.kept) {
        kept = rideFromLog(ride.stamp, parseSampleLog(*log));
        kept.FTP = SettingsView(ctx.state.decoded).ftp();
    }
    logged = std::string(loggedPart(*log, kept.sampleLines));
    AppState& s = ctx.state;
    restoreKeptRide(s, kept);
    s._path = logPath;
    s.logFile.close();
    s.rideSamples.clear();
    std::string_view rest = logged;
    rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));
    for (std::size_t at; (at = rest.find('\n')) != std::string_view::npos;) {
        s.rideSamples.add(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    return true;
}

}  // namespace

std::vector<InterruptedRide> interruptedRides(CoreContext& ctx) {
    std::vector<InterruptedRide> rides;
    std::error_code error;
    for (fs::directory_iterator it(ctx.storage.directories().documents, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isRideStateName(name)) continue;
        const std::string stamp = name.substr(0, name.size() - kRideStateExtension.size());
        // Only a stamp names a path the app writes.
        if (!isRideStamp(stamp)) continue;
        if (stampStored(ctx.state.decoded, stamp)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
            continue;
        }
        std::optional<KeptRide> kept = readRideState(it->path().string());
        if (kept && kept->startTime != stamp) kept.reset();
        rides.push_back({stamp, std::move(kept)});
    }
    std::sort(rides.begin(), rides.end(),
              [](const InterruptedRide& a, const InterruptedRide& b) { return a.stamp < b.stamp; });
    return rides;
}

bool saveInterruptedRide(CoreContext& ctx, const InterruptedRide& ride) {
    if (ctx.state._playing != Playing::Stopped) return false;
    KeptRide kept = ride.kept.value_or(KeptRide{});
    std::string logged;
    if (!restoreRide(ctx, ride, kept, logged)) return false;
    AppState& s = ctx.state;
    // Ended at its last sample on disk: a pause running then ends there too.
    if (s._playing == Playing::Paused) closePause(ctx, kept.at);
    s.stateLog.path = statePath(ctx, ride.stamp);
    storeRide(ctx, kept.side, kept.FTP);
    ctx.effects.gotoScene(kept.side == RideKind::Trainer ? scene::result_2 : scene::result);
    return true;
}

bool resumeInterruptedRide(CoreContext& ctx, const InterruptedRide& ride) {
    if (ctx.state._playing != Playing::Stopped || !ride.kept) return false;
    KeptRide kept = *ride.kept;
    std::string logged;
    if (!restoreRide(ctx, ride, kept, logged)) return false;
    AppState& s = ctx.state;
    // The log goes on from the last line the state file knows.
    std::error_code ignored;
    fs::resize_file(s._path, logged.size(), ignored);
    // Paused at the last sample: the time away counts as paused time when the rider resumes.
    if (s._playing == Playing::Riding) s.osTimePause_s = kept.at;
    s._playing = Playing::Paused;
    // The trainer screen shows the ride's load and puts it on the trainer again when it is made.
    s.trainerLoadLost = true;
    if (kept.side == RideKind::Trainer) restoreKeptLoad(s, kept);
    continueRideState(ctx, statePath(ctx, ride.stamp), kept.lines);
    if (kept.side == RideKind::PowerMeter) ctx.commands.send_to_GPS_start();
    return true;
}

void discardInterruptedRide(CoreContext& ctx, const InterruptedRide& ride) {
    const std::string path = statePath(ctx, ride.stamp);
    std::error_code ignored;
    fs::rename(path, path + std::string(kDiscardedRideStateSuffix), ignored);
}

}  // namespace sw
