// One stored ride: an element of `myRecord` or `myTrainRecord` in the settings document,
// with its members under their stored names (`pasueTime` is spelled so in every document).
// This is the only place that reads or writes a record's members by name; the ride summary
// builds records, the result screen, the overview and the history read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/localtime.h"

namespace sw {

// Which history a ride belongs to: `myRecord` (power meter) or `myTrainRecord` (trainer).
enum class RideKind { PowerMeter, Trainer };

struct RideRecord {
    // The local time of the start. Absent when the stored table has no numeric year, month
    // and day: such a record counts in no overview.
    std::optional<LocalTime> dateTable;
    // Whether the stored table carried its own daylight-saving flag; without one the
    // calendar decides, and none is written back.
    bool dstStored = true;
    std::string date;      // the fourteen-digit start stamp; names the sample file
    double time = 0;       // riding seconds
    double pasueTime = 0;  // paused seconds
    double distance = 0;   // km
    double avgPower = 0, avgHR = 0, avgCadence = 0, avgSpeed = 0, avgSpeedMoving = 0;
    double maxHR = 0, maxPower = 0, maxSpeed = 0, maxCadence = 0;
    double pedalBalance = 0;  // the left crank's share, %
    double NormalizedPower = 0, IntensityFactor = 0, TrainingStressScore = 0;
    double FTP = 0;  // 0 when not set as the ride ended
    double cal = 0;  // kcal
    // The workout plan the ride rode; absent from every other ride, whose bytes stay as they
    // were.
    std::optional<std::string> workoutName;
    // Members this version does not know, and a date table it cannot read, kept as they
    // came so that writing the record back loses nothing.
    nlohmann::json unknown = nlohmann::json::object();

    // Never throws. A member that is missing or not a number (a numeric text counts as its
    // number) reads as 0; `date` reads a text as it is and a number in its shortest form.
    // Anything that is not an object reads as an empty record.
    static RideRecord fromJson(const nlohmann::json& j);
    // Whole values as integers (3600, not 3600.0), never NaN or infinity.
    nlohmann::json toJson() const;

    // The number member stored under `key` (`time`, `avgPower`, …); null for other keys.
    double* numberMember(std::string_view key);

    // Whether an object found where a list of records belongs is itself one record.
    static bool looksLikeRecord(const nlohmann::json& j);

    // The ride's sample file, `date` followed by ".csv"; "" without a date.
    std::string sampleFileName() const;

    // The ride's mechanical work in kJ: `avgPower` × `time` / 1000. The screens show it as
    // the ride's energy; spent food energy in kcal is nearly the same number (muscles turn
    // about a quarter of it into work), so the activity files give it as calories.
    double workKilojoules() const { return avgPower * time / 1000; }
};

}  // namespace sw
