#include "runtime/wallclock.h"

#include <cmath>

namespace sw {

namespace {

// Frame steps of 1000/60 ms are not exact in binary; a second reached by 60 of them may fall
// short by a rounding error and must still count as reached.
constexpr double kToleranceMs = 1e-6;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

}  // namespace

void WallClock::setMs(double msSinceEpoch) {
    const double whole = std::floor(msSinceEpoch);
    m_wholeMs = static_cast<std::int64_t>(whole);
    m_fracMs = msSinceEpoch - whole;
}

void WallClock::advance(double ms) {
    const double whole = std::floor(ms);
    m_fracMs += ms - whole;
    const double carry = std::floor(m_fracMs);
    m_fracMs -= carry;
    m_wholeMs += static_cast<std::int64_t>(whole) + static_cast<std::int64_t>(carry);
}

std::int64_t WallClock::seconds() const {
    const std::int64_t ms = m_wholeMs + (m_fracMs > 1.0 - kToleranceMs ? 1 : 0);
    return floorDiv(ms, 1000);
}

}  // namespace sw
