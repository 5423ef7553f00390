/*
 * Turns a workout run and its laps into JSON and back. Steps, cues and laps are arrays read by
 * position, so a change of order in a writer needs the same change in its reader.
 */
#include "core/workoutjson.h"

namespace sw {

using nlohmann::json;

json planJson(const WorkoutRun& run) {
    json steps = json::array();
    for (const WorkoutStep& s : run.plan.steps)
        steps.push_back({s.seconds, static_cast<int>(s.kind), s.from, s.to, s.cadence});
    json cues = json::array();
    for (const WorkoutCue& c : run.plan.cues) cues.push_back({c.second, c.text});
    return {{"name", run.plan.name}, {"ftp", run.ftp}, {"steps", steps}, {"cues", cues}};
}

std::optional<WorkoutRun> runFromJson(const json& j) {
    WorkoutRun run;
    run.plan.name = j.at("name").get<std::string>();
    run.ftp = j.at("ftp").get<double>();
    for (const json& s : j.at("steps")) {
        const int kind = s.at(1).get<int>();
        // Checked before the cast, so a number outside the range 0 to Free never becomes a
        // TargetKind.
        if (kind < 0 || kind > static_cast<int>(TargetKind::Free)) return std::nullopt;
        run.plan.steps.push_back({s.at(0).get<int>(), static_cast<TargetKind>(kind),
                                  s.at(2).get<double>(), s.at(3).get<double>(),
                                  s.at(4).get<int>()});
    }
    for (const json& c : j.at("cues"))
        run.plan.cues.push_back({c.at(0).get<int>(), c.at(1).get<std::string>()});
    // Well-formed JSON can still hold a plan that checkPlan refuses, such as one without steps.
    if (checkPlan(run.plan)) return std::nullopt;
    return run;
}

json lapJson(const WorkoutLap& lap) {
    return json::array({lap.rideSecond, lap.step});
}

WorkoutLap lapFromJson(const json& j) {
    return {j.at(0).get<double>(), j.at(1).get<std::size_t>()};
}

}  // namespace sw
