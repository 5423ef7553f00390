// The pie level of a pedal-sector power for a rider's weight (`_myPowerPie.back`).
#pragma once

namespace sw {

// 0..5: the power scaled to a 50 kg rider, q = p / (w / 50); 5 from 25, 4 from 13, 3 from 5,
// 2 from 0, 1 from -3, else 0 (also when q is not a number).
int pieLevel(double weightKg, double power);

}  // namespace sw
