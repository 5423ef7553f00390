#include "core/ridesummary.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/settings.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

double mean(const std::vector<double>& table) {
    if (table.empty()) return 0;
    double sum = 0;
    for (const double v : table) sum += v;
    return sum / static_cast<double>(table.size());
}

// Zero rule, then brought down to 0.01.
double average(const std::vector<double>& table) {
    return floorTo(zeroRule(mean(table)), 0.01);
}

double finiteOrZero(double x) {
    return std::isfinite(x) ? x : 0;
}

// The records a damaged list field still holds: an object keyed "1", "2", ... (a list
// written as a map) gives its object members in key order; a lone record gives itself.
nlohmann::json recoveredRecords(const nlohmann::json& damaged) {
    nlohmann::json list = nlohmann::json::array();
    if (!damaged.is_object()) return list;
    if (RideRecord::looksLikeRecord(damaged)) {
        list.push_back(damaged);
        return list;
    }
    std::multimap<std::pair<bool, long long>, const nlohmann::json*> ordered;
    for (const auto& [key, value] : damaged.items()) {
        if (!value.is_object()) continue;
        char* end = nullptr;
        const long long n = std::strtoll(key.c_str(), &end, 10);
        const bool numeric = !key.empty() && *end == '\0';
        // Numeric keys by their value, the others after them in document order.
        ordered.emplace(std::pair{!numeric, numeric ? n : 0}, &value);
    }
    for (const auto& entry : ordered) list.push_back(*entry.second);
    return list;
}

}  // namespace

double zeroRule(double x) {
    return std::isfinite(x) && x > 0 ? x : 0;
}

RideSummary computeRideSummary(RideFigureParts s, double ftp, RideKind kind) {
    RideSummary r;
    ftp = finiteOrZero(ftp);
    const double seconds = finiteOrZero(s.live.workoutSeconds);
    const bool ratios = ftp > 0;

    double fourth = 0;
    for (const double v : s.tables.table_30s_power) {
        const double square = v * v;
        fourth += square * square;
    }
    const double np =
        s.tables.table_30s_power.empty()
            ? 0
            : std::pow(fourth / static_cast<double>(s.tables.table_30s_power.size()), 0.25);
    r.NormalizedPower = floorTo(zeroRule(np), 0.01);
    const double NP = r.NormalizedPower;

    if (ratios)
        r.TrainingStressScore =
            floorTo(zeroRule((seconds * NP * (NP / ftp) * 100) / (ftp * 3600)), 0.01);

    r.avgPower = average(s.tables.table_power);
    r.pedalBalance = average(s.tables.table_balance);
    r.avgHR = average(s.tables.table_HR);
    r.avgCadence = average(s.tables.table_cadence);
    r.avgSpeed = average(s.tables.table_speed);
    r.avgSpeedMoving = average(s.tables.table_speed_Moving);

    r.cal = floorTo(finiteOrZero(r.avgPower * seconds * 0.239 / 1000), 0.01);
    if (ratios) r.IntensityFactor = floorTo(finiteOrZero(NP / ftp), 0.01);
    r.FTP = ftp;
    r.distance = kind == RideKind::Trainer ? seconds * r.avgSpeedMoving / 3600
                                           : finiteOrZero(s.ride.totalDistance);
    return r;
}

RideRecord rideRecord(RideFigureParts s, const RideSummary& r) {
    RideRecord record;
    record.dateTable = s.ride.startTime_table;
    record.date = s.ride.startTime;
    record.time = s.live.workoutSeconds;
    record.pasueTime = s.live.pauseSeconds;
    record.distance = r.distance;
    record.avgPower = r.avgPower;
    record.avgHR = r.avgHR;
    record.avgCadence = r.avgCadence;
    record.avgSpeed = r.avgSpeed;
    record.avgSpeedMoving = r.avgSpeedMoving;
    record.maxHR = s.ride._maxHR;
    record.maxPower = s.ride._maxPower;
    record.maxSpeed = s.ride._maxSpeed;
    record.maxCadence = s.ride._maxCadence;
    record.pedalBalance = r.pedalBalance;
    record.NormalizedPower = r.NormalizedPower;
    record.IntensityFactor = r.IntensityFactor;
    record.TrainingStressScore = r.TrainingStressScore;
    record.FTP = r.FTP;
    record.cal = r.cal;
    return record;
}

void insertRecord(nlohmann::json& doc, const char* field, nlohmann::json record) {
    if (!doc.is_object()) doc = nlohmann::json::object();
    nlohmann::json& list = doc[field];
    if (!list.is_array()) list = recoveredRecords(list);
    list.insert(list.begin(), std::move(record));
}

bool endRide(CoreContext& ctx, RideKind kind) {
    AppState& s = ctx.state;
    const RideSummary summary = computeRideSummary(s, SettingsView(s.decoded).ftp(), kind);
    // The trainer's distance comes from its moving speed, not from the samples' increments.
    if (kind == RideKind::Trainer) s.totalDistance = summary.distance;
    insertRecord(s.decoded, kind == RideKind::Trainer ? "myTrainRecord" : "myRecord",
                 rideRecord(s, summary).toJson());
    return saveSettings(ctx);
}

}  // namespace sw
