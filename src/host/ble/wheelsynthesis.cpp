#include "host/ble/wheelsynthesis.h"

#include <algorithm>
#include <cmath>

namespace sw::ble {

namespace {

// More turns in one sample than a wheel of a tenth of a millimetre makes at 30 km/h; far below
// what would take the app's counts past the 10^12 it reads in a day's riding.
constexpr double kMostTurns = 16777216.0;

}  // namespace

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
    const double mostTurns = std::min(std::floor(65535 * target / perTick), kMostTurns);
    const double fewestTurns = std::max(1.0, std::ceil((12.5 * target + 0.5) * target / perTick));
    if (mostTurns < 1 || fewestTurns > kMostTurns) {
        m_carry = 0;
        return m_sample;
    }
    const double elapsed = std::isfinite(elapsedSeconds) ? std::max(0.0, elapsedSeconds) : 0;
    const double ridden = m_carry + speedKmh / 3.6 * elapsed / (circumferenceMm / 1000);
    const double turns =
        std::clamp(std::floor(ridden), std::min(fewestTurns, mostTurns), mostTurns);
    m_carry = std::clamp(ridden - turns, 0.0, 1.0);
    // Both fit by construction (ticks <= 65535, turns <= 2^24); the event time wraps in integer
    // arithmetic, and the revolutions, which the app never wraps, do not.
    const auto ticks = static_cast<std::uint32_t>(std::round(turns * perTick / target));
    m_sample.revolutions += static_cast<std::uint64_t>(turns);
    m_sample.eventTime = static_cast<std::uint16_t>((m_sample.eventTime + ticks) & 0xFFFF);
    return m_sample;
}

}  // namespace sw::ble
