// The workouts that come with the app, in shares of FTP. Their names are catalogue keys, so
// that each shows in the rider's language.
#pragma once

#include <vector>

#include "core/workoutplan.h"

namespace sw {

// Each plan's name is the catalogue key of its name.
const std::vector<WorkoutPlan>& shippedWorkouts();

}  // namespace sw
