/*
 * Converts a ride record from and to JSON. One table pairs the stored names of the number members
 * with their fields, and reading, writing and lookup by name all use it, so a new number needs a
 * field and a row here. Reading sets aside the members it does not recognise, and writing starts
 * from those and lays the known ones over them.
 */
#include "core/riderecord.h"

#include <string_view>
#include <utility>

#include "core/jsonvalues.h"

namespace sw {

namespace {

// Reading hands `key.data()` on as a C string, so the names have to be null-terminated, as these
// literals are.
constexpr std::pair<std::string_view, double RideRecord::*> kNumbers[] = {
    {"time", &RideRecord::time},
    {"pasueTime", &RideRecord::pasueTime},
    {"distance", &RideRecord::distance},
    {"avgPower", &RideRecord::avgPower},
    {"avgHR", &RideRecord::avgHR},
    {"avgCadence", &RideRecord::avgCadence},
    {"avgSpeed", &RideRecord::avgSpeed},
    {"avgSpeedMoving", &RideRecord::avgSpeedMoving},
    {"maxHR", &RideRecord::maxHR},
    {"maxPower", &RideRecord::maxPower},
    {"maxSpeed", &RideRecord::maxSpeed},
    {"maxCadence", &RideRecord::maxCadence},
    {"pedalBalance", &RideRecord::pedalBalance},
    {"NormalizedPower", &RideRecord::NormalizedPower},
    {"IntensityFactor", &RideRecord::IntensityFactor},
    {"TrainingStressScore", &RideRecord::TrainingStressScore},
    {"FTP", &RideRecord::FTP},
    {"cal", &RideRecord::cal},
};

// Stricter than the reading of the number members: a year stored as the text "2024" does not
// count, and its table is kept as unknown.
bool hasNumber(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number();
}

// A date table the overview can place in time.
bool readableDateTable(const nlohmann::json& table) {
    return table.is_object() && hasNumber(table, "year") && hasNumber(table, "month") &&
           hasNumber(table, "day");
}

}  // namespace

RideRecord RideRecord::fromJson(const nlohmann::json& j) {
    RideRecord r;
    if (!j.is_object()) return r;
    for (const auto& [key, member] : kNumbers) r.*member = memberNumber(j, key.data());
    r.date = memberText(j, "date");
    if (const auto name = j.find("workoutName"); name != j.end() && name->is_string())
        r.workoutName = name->get<std::string>();
    const auto table = j.find("dateTable");
    const bool readable = table != j.end() && readableDateTable(*table);
    if (readable) {
        r.dateTable = localTimeFromJson(*table);
        const auto dst = table->find("isdst");
        r.dstStored = dst != table->end() && dst->is_boolean();
    }
    for (const auto& [key, value] : j.items()) {
        // `dateTable` and `workoutName` count as known only when they were really read. A
        // `workoutName` that is a number, say, goes to `unknown` and is written back as it came.
        const bool known = key == "date" || (key == "dateTable" && readable) ||
                           (key == "workoutName" && r.workoutName) ||
                           r.numberMember(key) != nullptr;
        if (!known) r.unknown[key] = value;
    }
    return r;
}

nlohmann::json RideRecord::toJson() const {
    // The unknown members go in first, so a known one wins under the same name. An unreadable date
    // table survives because `dateTable` is then empty and does not overwrite it.
    nlohmann::json j = unknown.is_object() ? unknown : nlohmann::json::object();
    if (dateTable) {
        nlohmann::json table = sw::toJson(*dateTable);
        if (!dstStored) table.erase("isdst");
        j["dateTable"] = std::move(table);
    }
    j["date"] = date;
    // Every number is written, also one the stored record lacked: a record read without `cal` gets
    // `cal` 0.
    for (const auto& [key, member] : kNumbers) j[key] = jsonNumber(this->*member);
    if (workoutName) j["workoutName"] = *workoutName;
    return j;
}

// The pointer leads into this record, so it can be used to change the value and must not outlive
// the record.
double* RideRecord::numberMember(std::string_view key) {
    for (const auto& [name, member] : kNumbers)
        if (key == name) return &(this->*member);
    return nullptr;
}

// Either member is enough, whatever its value, so a record with an unreadable date table is still
// recognised.
bool RideRecord::looksLikeRecord(const nlohmann::json& j) {
    return j.is_object() && (j.contains("dateTable") || j.contains("date"));
}

std::string RideRecord::sampleFileName() const {
    return date.empty() ? "" : date + ".csv";
}

}  // namespace sw
