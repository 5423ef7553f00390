#include "host/wheelsensor.h"

#include <cmath>

namespace sw {

void WheelSensor::advance(double dt, double speedMps, double circumferenceMm) {
    const double revs = speedMps * dt / (circumferenceMm / 1000);
    if (revs > 0) {
        const double before = m_revolutions;
        const double after = before + revs;
        // The time the last whole revolution of this step was completed, at an even speed.
        if (std::floor(after) > std::floor(before))
            m_lastEvent = m_clock + dt * (std::floor(after) - before) / revs;
        m_revolutions = after;
    }
    m_clock += dt;
}

double WheelSensor::revolutions() const {
    return std::floor(m_revolutions);
}

std::uint16_t WheelSensor::eventTime() const {
    return static_cast<std::uint16_t>(std::fmod(std::floor(m_lastEvent * 2048), 65536));
}

}  // namespace sw
