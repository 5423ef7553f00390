// The `ERG_SIM` requests of the trainer workout screen, from what its wheels show; their bytes
// are the core's (hostcommands.h).
#pragma once

#include "core/hostcommands.h"

namespace sw {

// Set target power: `watts` 0..999.
SetTargetPower ergTargetRequest(int watts);

// Set indoor bike simulation: the wind `windKmh` (0..99 km/h) in 0.001 m/s, the grade
// `slopeTenths` (0..999 tenths of a percent) in 0.01 %, both coefficients 0.
SimulationParameters simParametersRequest(int windKmh, int slopeTenths);

}  // namespace sw
