// A workout plan being ridden on the trainer: where the ride stands in it, the rider's
// intensity, and the steps as the ride reached them (the activity files' laps). The plan's
// clock is the ride's own riding time moved by the rider's skips, so a pause holds the plan and
// a resumed ride finds its place again from the same two numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/workoutplan.h"

namespace sw {

inline constexpr int kIntensityStep = 5;
inline constexpr int kMinIntensity = 50, kMaxIntensity = 150;
// How long a cue shows from its second.
inline constexpr int kCueSeconds = 10;

// A step reached: the riding second it began at and its number in the plan.
struct WorkoutLap {
    double rideSecond = 0;
    std::size_t step = 0;

    bool operator==(const WorkoutLap&) const = default;
};

struct WorkoutRun {
    WorkoutPlan plan;
    double ftp = 0;     // the profile's when the plan was chosen
    double offset = 0;  // the plan's second less the ride's riding seconds
    int intensity = 100;
    // Set when the rider took the load back through the mode tabs: the plan no longer drives.
    bool left = false;
    std::vector<WorkoutLap> laps;
};

// Where the plan stands at the ride's `workoutSeconds`. Past its end it is complete and holds
// the last step's end.
struct WorkoutNow {
    double second = 0;  // into the plan, within 0..its total
    std::size_t step = 0;
    double intoStep = 0;
    bool complete = false;
    std::optional<int> watts;  // none on a free step
};
WorkoutNow workoutNow(const WorkoutRun& run, double workoutSeconds);

// The next step from now, or the end of the plan.
void skipStep(WorkoutRun& run, double workoutSeconds);
// The start of the step before the one now (the first step's start in the first).
void backStep(WorkoutRun& run, double workoutSeconds);
// The intensity `steps` × 5 % up or down, within 50..150 %.
void changeIntensity(WorkoutRun& run, int steps);
// Keeps a lap when the ride has reached another step since the last one kept.
void noteLap(WorkoutRun& run, double workoutSeconds);
// The plan that drove a ride of `kind` for some of its time, if any: what its record and files
// name. A plan chosen and left before Play drove nothing.
const WorkoutRun* riddenPlan(const std::optional<WorkoutRun>& workout, bool trainerRide);
// The cue to show at `second` of the plan: the last one begun within kCueSeconds.
const WorkoutCue* cueAt(const WorkoutPlan& plan, double second);

}  // namespace sw
