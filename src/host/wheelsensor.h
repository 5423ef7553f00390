// The trainer's wheel sensor: whole revolutions counted up and the time of the latest one, as
// the Bluetooth cycling speed fields carry them (the event time in 1/2048 s, 16 bits).
#pragma once

#include <cstdint>

namespace sw {

class WheelSensor {
public:
    // dt seconds at a speed in m/s on a wheel of the circumference in mm.
    void advance(double dt, double speedMps, double circumferenceMm);

    double revolutions() const;       // whole, cumulative
    std::uint16_t eventTime() const;  // of the latest whole revolution, wraps at 65536

private:
    double m_revolutions = 0;
    double m_clock = 0;      // s
    double m_lastEvent = 0;  // s
};

}  // namespace sw
