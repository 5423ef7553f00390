// Wheel revolution data made up from a trainer's speed. A fitness machine reports its speed, but
// the "training" event carries cumulative wheel revolutions and a wheel event time (1/2048 s,
// wrapping at 65536), from which the app computes 2048 x circumference x dn / dt / 10^6 x 3600
// km/h and cuts it down to 0.1. Each sample here advances both counters so that this formula
// gives the trainer's speed back (cut down to 0.1 km/h), with the revolutions following the
// distance ridden.
#pragma once

#include <cstdint>

namespace sw::ble {

struct WheelSample {
    std::uint64_t revolutions = 0;  // never wraps: the app does not wrap it
    std::uint16_t eventTime = 0;
};

class WheelSynthesis {
public:
    // The counters after a sample of `speedKmh` taken `elapsedSeconds` after the previous one.
    // Below 0.1 km/h, below the slowest speed one revolution in 65535 ticks can express, and
    // on a wheel too small to count, the counters stand still, which the app reads as 0 km/h.
    WheelSample next(double speedKmh, double circumferenceMm, double elapsedSeconds);

private:
    WheelSample m_sample;  // the app's own counters start at 0 too
    double m_carry = 0;    // the part of a revolution ridden but not yet counted
};

}  // namespace sw::ble
