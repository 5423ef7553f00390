#include "host/ble/wheelsynthesis.h"

#include <algorithm>
#include <cmath>

namespace sw::ble {

WheelSample WheelSynthesis::next(double speedKmh, double circumferenceMm, double elapsedSeconds) {
    const double tenths = std::isfinite(speedKmh) ? std::floor(speedKmh * 10 + 1e-6) : 0;
    if (tenths < 1 || !std::isfinite(circumferenceMm) || circumferenceMm <= 0) {
        m_carry = 0;
        return m_sample;
    }
    // Aim at the middle of the 0.1 km/h step so neither rounding nor the app's cut leaves it.
    const double target = (tenths + 0.5) / 10;
    // km/h of one revolution per tick.
    const double perTick = circumferenceMm * 2048 * 3600 / 1e6;
    // dt must fit the 16-bit event time, and be long enough that rounding it to a whole tick
    // moves the speed by under 0.04 km/h.
    const double mostTurns = std::floor(65535 * target / perTick);
    if (mostTurns < 1) {
        m_carry = 0;
        return m_sample;
    }
    const double fewestTurns = std::max(1.0, std::ceil((12.5 * target + 0.5) * target / perTick));
    const double elapsed = std::isfinite(elapsedSeconds) ? std::max(0.0, elapsedSeconds) : 0;
    const double ridden = m_carry + speedKmh / 3.6 * elapsed / (circumferenceMm / 1000);
    const double turns =
        std::clamp(std::floor(ridden), std::min(fewestTurns, mostTurns), mostTurns);
    m_carry = std::clamp(ridden - turns, 0.0, 1.0);
    const double ticks = std::round(turns * perTick / target);
    m_sample.revolutions += static_cast<std::uint32_t>(turns);
    m_sample.eventTime = static_cast<std::uint16_t>(m_sample.eventTime + ticks);
    return m_sample;
}

}  // namespace sw::ble
