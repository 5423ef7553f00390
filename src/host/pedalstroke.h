// The simulated rider's pedal stroke: how one crank's power falls on its six 60-degree
// sectors. The push from the top to the bottom carries the power, peaking past three o'clock
// and later as the cadence rises; the up-stroke lifts the leg and so drags with the rider's
// weight, less as the effort grows and the rider pulls up. The six add up to the crank's power,
// so a sector carries its share of a revolution's work.
#pragma once

#include <array>

namespace sw {

// Sectors clockwise from the top; all 0 when the crank does not turn.
std::array<double, 6> pedalStroke(double crankPower, double cadence, double massKg);

}  // namespace sw
