// What the simulated devices know of the rider and the bike beyond the commands they get: the
// rider's mass, which moves the simulated road and shapes the pedal stroke, and the wheel
// circumference the trainer counts its revolutions with. The app feeds it from its settings
// (profile weight, circumference); the defaults are those of a new settings document.
#pragma once

#include <cmath>

#include "core/tyretable.h"

namespace sw {

struct RiderSetup {
    double massKg = 60;
    double circumferenceMm = 2096;
};

// A value no rider or wheel can have (not a number, 0, a tonne) falls back to its default.
inline RiderSetup usableSetup(const RiderSetup& given) {
    RiderSetup out;
    if (std::isfinite(given.massKg) && given.massKg >= 20 && given.massKg <= 300)
        out.massKg = given.massKg;
    if (usableCircumference(given.circumferenceMm)) out.circumferenceMm = given.circumferenceMm;
    return out;
}

}  // namespace sw
