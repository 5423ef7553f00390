// Workout files in XML (.zwo): under `workout`, `Warmup`, `Cooldown` and `Ramp` run from
// `PowerLow` to `PowerHigh` as written; `SteadyState` holds `Power` (or the middle of
// `PowerLow` and `PowerHigh`); `IntervalsT` is `Repeat` times an on and an off step;
// `FreeRide` and `MaxEffort` are free. Powers are shares of FTP, durations seconds; a
// `Cadence` is the step's cadence target, a `textevent` a cue `timeoffset` seconds into its
// element. Read with Qt's stream reader; a document type (and with it any entity) makes the
// file no plan.
#pragma once

#include <string_view>

#include "core/workoutplan.h"

namespace sw {

PlanOrRefusal parseZwoFile(std::string_view bytes, std::string_view fallbackName);

}  // namespace sw
