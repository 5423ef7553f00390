#include "host/ble/revolutionrate.h"

namespace sw::ble {

RevolutionRate::RevolutionRate(CounterFormat format, double staleSeconds, double maxRpm)
    : m_format(format), m_staleSeconds(staleSeconds), m_maxRpm(maxRpm) {}

std::optional<double> RevolutionRate::update(std::uint32_t count, std::uint16_t eventTime,
                                             double now) {
    const std::uint64_t countRange = std::uint64_t{1} << m_format.countBits;
    count = static_cast<std::uint32_t>(count % countRange);
    if (!m_started) {
        m_started = true;
        m_count = count;
        m_eventTime = eventTime;
        m_lastEventAt = now;
        return std::nullopt;
    }
    // Unsigned arithmetic does the wrap: 10 after 65530 is 16 on.
    const std::uint16_t ticks = static_cast<std::uint16_t>(eventTime - m_eventTime);
    const std::uint64_t turns = (count + countRange - m_count) % countRange;
    if (ticks == 0) {
        // The same event again: the crank or wheel has not come round since.
        if (m_rate && now - m_lastEventAt >= m_staleSeconds) m_rate = 0.0;
        return m_rate;
    }
    m_elapsedTicks += ticks;
    m_count = count;
    m_eventTime = eventTime;
    m_lastEventAt = now;
    const double rpm = turns * 60.0 * m_format.ticksPerSecond / ticks;
    if (rpm > m_maxRpm) {
        m_rate.reset();
        return m_rate;
    }
    m_rate = rpm;
    return m_rate;
}

void RevolutionRate::reset() {
    m_started = false;
    m_elapsedTicks = 0;
    m_rate.reset();
}

double wheelSpeedKmh(double rpm, double circumferenceMm) {
    return rpm * circumferenceMm * 60 / 1e6;
}

}  // namespace sw::ble
