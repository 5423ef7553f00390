#include "core/ridestatefile.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "core/atomicfile.h"
#include "core/datafile.h"
#include "core/settingsfields.h"
#include "core/settingswriter.h"
#include "core/workoutjson.h"

namespace sw {

namespace {

using nlohmann::json;

// The sample tables by their own names. A line adds each table's new values under "add"; a
// table emptied under the ride (the open 30-sample block, every 30 samples) goes whole under
// its name instead.
struct KeptTable {
    const char* name;
    SampleTable SampleTables::*table;
};
constexpr KeptTable kKeptTables[] = {
    {"table_power", &SampleTables::table_power},
    {"table_balance", &SampleTables::table_balance},
    {"table_cadence", &SampleTables::table_cadence},
    {"table_speed", &SampleTables::table_speed},
    {"table_speed_Moving", &SampleTables::table_speed_Moving},
    {"table_HR", &SampleTables::table_HR},
    {"table_30s_power", &SampleTables::table_30s_power},
    {"table_every30s_power", &SampleTables::table_every30s_power},
};
static_assert(std::size(kKeptTables) == std::tuple_size_v<decltype(RideStateLog::tableValues)>);

// The ride's numbers by their own names. A line carries those that changed since the line
// before; a reader keeps the others as they were.
template <typename T>
struct KeptNumber {
    const char* name;
    T KeptRide::*kept;
};
constexpr KeptNumber<double> kRideNumbers[] = {
    {"workoutSeconds", &KeptRide::workoutSeconds},
    {"pauseSeconds", &KeptRide::pauseSeconds},
    {"_maxHR", &KeptRide::_maxHR},
    {"_maxPower", &KeptRide::_maxPower},
    {"_maxSpeed", &KeptRide::_maxSpeed},
    {"_maxCadence", &KeptRide::_maxCadence},
    {"totalDistance", &KeptRide::totalDistance},
    {"total_30s_power", &KeptRide::total_30s_power},
    {"FTP", &KeptRide::FTP},
};
// The trainer screen's load, kept as the state record has it.
struct LoadNumber {
    const char* name;
    int KeptRide::*kept;
    int TrainerLoadState::*load;
};
constexpr LoadNumber kLoadNumbers[] = {
    {"resisValue", &KeptRide::resisValue, &TrainerLoadState::resisValue},
    {"trainerMode", &KeptRide::trainerMode, &TrainerLoadState::trainerMode},
    {"ergWatts", &KeptRide::ergWatts, &TrainerLoadState::ergWatts},
    {"simSlopeTenths", &KeptRide::simSlopeTenths, &TrainerLoadState::simSlopeTenths},
    {"simWindKmh", &KeptRide::simWindKmh, &TrainerLoadState::simWindKmh},
};
constexpr KeptNumber<std::int64_t> kClockNumbers[] = {
    {"osTimePause_s", &KeptRide::osTimePause_s},
};
constexpr KeptNumber<std::size_t> kLineNumbers[] = {
    {"sampleLines", &KeptRide::sampleLines},
};

// The ride's numbers now, as a line would keep them.
KeptRide numbersOf(const RideStateParts& p) {
    KeptRide k;
    k.workoutSeconds = p.live.workoutSeconds;
    k.pauseSeconds = p.live.pauseSeconds;
    k._maxHR = p.ride._maxHR;
    k._maxPower = p.ride._maxPower;
    k._maxSpeed = p.ride._maxSpeed;
    k._maxCadence = p.ride._maxCadence;
    k.totalDistance = p.ride.totalDistance;
    k.total_30s_power = p.ride.total_30s_power;
    k.FTP = SettingsView(p.settings.decoded).ftp();
    for (const LoadNumber& n : kLoadNumbers) k.*n.kept = p.load.*n.load;
    k.osTimePause_s = p.ride.osTimePause_s;
    k.sampleLines = p.ride.sampleLines;
    return k;
}

// Every number of `now`, by name.
json numbersJson(const KeptRide& now) {
    json out = json::object();
    const auto put = [&](const auto& numbers) {
        for (const auto& n : numbers) out[n.name] = now.*n.kept;
    };
    put(kRideNumbers);
    put(kLoadNumbers);
    put(kClockNumbers);
    put(kLineNumbers);
    return out;
}

json deviceJson(const LinkedDevice& d) {
    return json::array({d.name, d.uid, d.version});
}

std::string lineOf(RideStateParts& p) {
    RideStateLog& log = p.ride.stateLog;
    json line = {{"at", p.effects.wallSeconds()}};
    json numbers = numbersJson(numbersOf(p));
    numbers["_playing"] = static_cast<int>(p.ride._playing);
    if (const auto& run = p.load.workout) {
        numbers["planOffset"] = run->offset;
        numbers["planIntensity"] = run->intensity;
        numbers["planLeft"] = run->left ? 1 : 0;
    }
    if (p.ride.firstFixLine) numbers["firstFixLine"] = *p.ride.firstFixLine;
    for (auto& [name, value] : numbers.items()) {
        json& written = log.written[name];
        if (written == value) continue;
        written = value;
        line[name] = std::move(value);
    }
    json added = json::object();
    for (std::size_t i = 0; i < std::size(kKeptTables); ++i) {
        const std::vector<double>& values = (p.tables.*kKeptTables[i].table).values();
        std::size_t& kept = log.tableValues[i];
        if (values.size() < kept)
            line[kKeptTables[i].name] = values;
        else if (values.size() > kept)
            added[kKeptTables[i].name] =
                std::vector<double>(values.begin() + static_cast<long>(kept), values.end());
        kept = values.size();
    }
    if (!added.empty()) line["add"] = std::move(added);
    json pauses = json::array();
    for (std::size_t i = log.pauses; i < p.ride.pauseIntervals.size(); ++i)
        pauses.push_back({p.ride.pauseIntervals[i].start, p.ride.pauseIntervals[i].end});
    if (!pauses.empty()) line["pauses"] = std::move(pauses);
    log.pauses = p.ride.pauseIntervals.size();
    if (const auto& run = p.load.workout; run && run->laps.size() > log.laps) {
        json laps = json::array();
        for (std::size_t i = log.laps; i < run->laps.size(); ++i)
            laps.push_back(lapJson(run->laps[i]));
        line["laps"] = std::move(laps);
        log.laps = run->laps.size();
    }
    if (p.ride.rideDevices.size() != log.devices) {
        json devices = json::array();
        for (const LinkedDevice& d : p.ride.rideDevices) devices.push_back(deviceJson(d));
        line["devices"] = std::move(devices);
        log.devices = p.ride.rideDevices.size();
    }
    ++log.lines;
    // Device names come from outside: invalid UTF-8 is kept as U+FFFD, as the state dump does.
    return line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// Both files flushed to the disk: on the writer thread when there is one, since a flush can
// take longer than a frame on a busy disk.
void syncNow(RideStateParts& p, std::int64_t now) {
    RideStateLog& log = p.ride.stateLog;
    log.syncedAt = now;
    if (!p.writer || !p.writer->inBackground()) {
        log.file.sync();
        p.ride.logFile.sync();
        return;
    }
    const int files[] = {log.file.duplicate(), p.ride.logFile.duplicate()};
    p.writer->writeRideFiles([files] {
        for (const int fd : files) {
            if (fd < 0) continue;
            ::fdatasync(fd);
            ::close(fd);
        }
        // A flush that fails leaves the lines with the OS, as between flushes: nothing to tell.
        return true;
    });
}

}  // namespace

bool isRideStateName(std::string_view name) {
    return name.size() > kRideStateExtension.size() && name.ends_with(kRideStateExtension);
}

void startRideState(RideStateParts parts) {
    RideStateLog& log = parts.ride.stateLog;
    log = RideStateLog{};
    log.path = parts.storage.pathOf(parts.ride.startTime + std::string(kRideStateExtension));
    json head = {{"side", parts.ride.rideSide == RideKind::Trainer ? "trainer" : "powerMeter"},
                 {"startTime", parts.ride.startTime},
                 {"dateTable", toJson(parts.ride.startTime_table)},
                 {"osTimeStart_s", parts.ride.osTimeStart_s},
                 {"_startTimePosition", parts.ride._startTimePosition}};
    // A trainer ride of a plan keeps the plan whole, to ride on from its place when resumed.
    if (parts.load.workout && parts.ride.rideSide == RideKind::Trainer)
        head["workout"] = planJson(*parts.load.workout);
    // The first line is there whole or not at all: a file without it is no ride.
    std::error_code ignored;
    std::filesystem::remove(log.path, ignored);
    if (!createFileAtomically(log.path, head.dump() + "\n")) {
        log.path.clear();
        return;
    }
    log.syncedAt = parts.effects.wallSeconds();
    noteRideState(parts);
}

void noteRideState(RideStateParts parts) {
    RideStateLog& log = parts.ride.stateLog;
    if (log.path.empty() || parts.ride._playing == Playing::Stopped) return;
    log.file.append(log.path, lineOf(parts));
    const std::int64_t now = parts.effects.wallSeconds();
    if (now - log.syncedAt >= kRideSyncSeconds || now < log.syncedAt) syncNow(parts, now);
}

void continueRideState(RideStateParts parts, std::string path, std::size_t lines) {
    RideStateLog& log = parts.ride.stateLog;
    log = RideStateLog{};
    log.path = std::move(path);
    for (std::size_t i = 0; i < std::size(kKeptTables); ++i)
        log.tableValues[i] = (parts.tables.*kKeptTables[i].table).size();
    log.pauses = parts.ride.pauseIntervals.size();
    log.devices = parts.ride.rideDevices.size();
    if (parts.load.workout) log.laps = parts.load.workout->laps.size();
    log.lines = lines;
    log.syncedAt = parts.effects.wallSeconds();
    noteRideState(parts);
}

void endRideState(RideStateParts parts) {
    RideStateLog& log = parts.ride.stateLog;
    if (log.path.empty()) return;
    log.file.close();
    // Removed by the writer after the save it already holds, so the ride is never in neither
    // file; off the UI thread, since freeing a day's file takes longer than a frame.
    const auto remove = [path = log.path] {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return true;
    };
    if (parts.writer)
        parts.writer->writeRideFiles(remove);
    else
        remove();
    log = RideStateLog{};
}

namespace {

// Reads one line of the ride's moments into `k`; false, changing nothing, for a line that is
// not whole (the last one of a power cut). A number a line leaves out is as it was.
// The members of a kept ride that grow with it. They are moved aside while a line is read
// into a copy of the rest and what it adds is gathered apart: a line costs what it holds, not
// what the ride holds by then.
struct GrowingParts {
    SampleTables tables;
    std::vector<PauseInterval> pauses;
    std::vector<LinkedDevice> devices;
    std::optional<WorkoutRun> workout;

    static GrowingParts takeFrom(KeptRide& k) {
        return {std::move(k.tables), std::move(k.pauses), std::move(k.devices),
                std::move(k.workout)};
    }
    void putInto(KeptRide& k) {
        k.tables = std::move(tables);
        k.pauses = std::move(pauses);
        k.devices = std::move(devices);
        k.workout = std::move(workout);
    }
};

// What a line changes in a ride's growing parts, read whole before any of it is applied.
struct GrowingChange {
    std::vector<std::pair<SampleTable SampleTables::*, std::vector<double>>> whole, added;
    std::vector<PauseInterval> pauses;
    std::optional<std::vector<LinkedDevice>> devices;
    std::optional<double> planOffset, planIntensity;
    std::optional<bool> planLeft;
    std::vector<WorkoutLap> laps;

    void applyTo(KeptRide& k) {
        for (auto& [table, values] : whole) k.tables.*table = SampleTable(std::move(values));
        for (const auto& [table, values] : added)
            for (const double v : values) (k.tables.*table).push_back(v);
        k.pauses.insert(k.pauses.end(), pauses.begin(), pauses.end());
        if (devices) k.devices = std::move(*devices);
        if (!k.workout) return;
        WorkoutRun& run = *k.workout;
        if (planOffset) run.offset = *planOffset;
        if (planIntensity) run.intensity = *planIntensity;
        if (planLeft) run.left = *planLeft;
        for (WorkoutLap& lap : laps) run.laps.push_back(std::move(lap));
    }
};

GrowingChange growingChangeOf(const json& line) {
    GrowingChange c;
    for (const KeptTable& t : kKeptTables)
        if (const auto whole = line.find(t.name); whole != line.end())
            c.whole.emplace_back(t.table, whole->get<std::vector<double>>());
    if (const auto added = line.find("add"); added != line.end()) {
        for (const KeptTable& t : kKeptTables)
            if (const auto values = added->find(t.name); values != added->end())
                c.added.emplace_back(t.table, values->get<std::vector<double>>());
    }
    if (const auto pauses = line.find("pauses"); pauses != line.end())
        for (const json& p : *pauses)
            c.pauses.push_back({p.at(0).get<std::int64_t>(), p.at(1).get<std::int64_t>()});
    if (const auto v = line.find("planOffset"); v != line.end()) c.planOffset = v->get<double>();
    if (const auto v = line.find("planIntensity"); v != line.end())
        c.planIntensity = v->get<double>();
    if (const auto v = line.find("planLeft"); v != line.end()) c.planLeft = v->get<int>() != 0;
    if (const auto laps = line.find("laps"); laps != line.end())
        for (const json& lap : *laps) c.laps.push_back(lapFromJson(lap));
    if (const auto devices = line.find("devices"); devices != line.end()) {
        c.devices.emplace();
        for (const json& d : *devices)
            c.devices->push_back({d.at(0).get<std::string>(), d.at(1).get<std::string>(),
                                  d.at(2).get<std::string>()});
    }
    return c;
}

bool readLine(const std::string& text, KeptRide& k) {
    const json line = json::parse(text, nullptr, false);
    if (!line.is_object() || !line.contains("at")) return false;
    GrowingParts grown = GrowingParts::takeFrom(k);
    KeptRide next = k;
    grown.putInto(k);
    GrowingChange change;
    try {
        next.at = line.at("at").get<std::int64_t>();
        if (const auto playing = line.find("_playing"); playing != line.end())
            next.playing = playing->get<int>() == static_cast<int>(Playing::Paused)
                               ? Playing::Paused
                               : Playing::Riding;
        const auto take = [&](const auto& numbers) {
            for (const auto& n : numbers)
                if (const auto value = line.find(n.name); value != line.end())
                    value->get_to(next.*n.kept);
        };
        take(kRideNumbers);
        take(kLoadNumbers);
        take(kClockNumbers);
        take(kLineNumbers);
        // Set once a ride, at its first fix.
        if (const auto fix = line.find("firstFixLine"); fix != line.end())
            next.firstFixLine = fix->get<std::size_t>();
        change = growingChangeOf(line);
    } catch (const json::exception&) {
        return false;
    }
    grown = GrowingParts::takeFrom(k);
    k = std::move(next);
    grown.putInto(k);
    change.applyTo(k);
    ++k.lines;
    return true;
}

}  // namespace

std::optional<KeptRide> readRideState(const std::string& path) {
    const auto text = readDataFile(path);
    if (!text) return std::nullopt;
    std::string_view rest = *text;
    // The next whole line; none for the last one when it has no line end: the file was cut
    // there, and nothing after a line cut short was written whole before it.
    const auto nextLine = [&rest](std::string& line) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return false;
        line.assign(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return true;
    };
    // The first line may go to the file's end.
    const json head = json::parse(rest.substr(0, rest.find('\n')), nullptr, false);
    rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));
    KeptRide k;
    try {
        if (!head.is_object()) return std::nullopt;
        const std::string side = head.at("side").get<std::string>();
        if (side != "trainer" && side != "powerMeter") return std::nullopt;
        k.side = side == "trainer" ? RideKind::Trainer : RideKind::PowerMeter;
        k.startTime = head.at("startTime").get<std::string>();
        k.startTime_table = localTimeFromJson(head.at("dateTable"));
        k.osTimeStart_s = head.at("osTimeStart_s").get<std::int64_t>();
        k._startTimePosition = head.at("_startTimePosition").get<double>();
        // A plan that cannot be read back leaves the ride without one, in the load it had.
        if (const auto plan = head.find("workout"); plan != head.end()) {
            try {
                k.workout = runFromJson(*plan);
            } catch (const json::exception&) {
                k.workout.reset();
            }
        }
        // Stopped before its first moment: a ride of nothing yet, riding from its start.
        k.at = k.osTimeStart_s;
    } catch (const json::exception&) {
        return std::nullopt;
    }
    std::string line;
    while (nextLine(line) && readLine(line, k)) {
    }
    return k;
}

void restoreKeptLoad(TrainerLoadState& load, const KeptRide& k) {
    for (const LoadNumber& n : kLoadNumbers) load.*n.load = k.*n.kept;
    load.workout = k.workout;
    load.resumedLoad = true;
}

void restoreKeptRide(AppState& s, const KeptRide& k) {
    s.rideSide = k.side;
    s.startTime = k.startTime;
    s.startTime_table = k.startTime_table;
    s.osTimeStart_s = k.osTimeStart_s;
    s.osTimePause_s = k.osTimePause_s;
    s._startTimePosition = k._startTimePosition;
    s.workoutSeconds = k.workoutSeconds;
    s.pauseSeconds = k.pauseSeconds;
    s._maxHR = k._maxHR;
    s._maxPower = k._maxPower;
    s._maxSpeed = k._maxSpeed;
    s._maxCadence = k._maxCadence;
    s.totalDistance = k.totalDistance;
    s.total_30s_power = k.total_30s_power;
    s.sampleLines = k.sampleLines;
    s.firstFixLine = k.firstFixLine;
    static_cast<SampleTables&>(s) = k.tables;
    s.pauseIntervals = k.pauses;
    s.rideDevices = k.devices;
    s._playing = k.playing;
}

}  // namespace sw
