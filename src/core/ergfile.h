// Workout files of points: .erg (`MINUTES WATTS`) and .mrc (`MINUTES PERCENT`). Under
// `[COURSE DATA]` each line is a minute and a target; the target runs linearly from one point
// to the next, so each pair of points is a step, and a minute given twice starts a new step
// there without one of its own. An .erg header's `FTP=` makes its watts shares of that FTP,
// ridden at the rider's own; without it they stay watts. `[COURSE TEXT]` lines are cues: the
// second, the text and, optionally, how long it shows.
#pragma once

#include <string_view>

#include "core/workoutplan.h"

namespace sw {

enum class PointUnit { Watts, Percent };

// `text` read as a plan named `fallbackName` unless its header gives a description; the
// unit comes from the header's `MINUTES` line, else `unit` (the file's ending).
PlanOrRefusal parseErgFile(std::string_view text, PointUnit unit, std::string_view fallbackName);

}  // namespace sw
