// A ridden workout as the ride's state file keeps it: the plan whole in the file's first line
// (name, the FTP it was chosen at, steps as [seconds, kind, from, to, cadence], cues as
// [second, text]), its place and intensity in the lines, and its laps as [second, step].
#pragma once

#include <nlohmann/json.hpp>

#include "core/workoutrun.h"

namespace sw {

nlohmann::json planJson(const WorkoutRun& run);
// The run of a first line's plan, at its start; throws nlohmann::json::exception on a member
// of the wrong kind, and gives none for a plan that would be refused.
std::optional<WorkoutRun> runFromJson(const nlohmann::json& j);

nlohmann::json lapJson(const WorkoutLap& lap);
WorkoutLap lapFromJson(const nlohmann::json& j);

}  // namespace sw
