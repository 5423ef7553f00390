#include "host/ble/revolutionrate.h"

namespace sw::ble {

namespace {

// How much older than its notification an event may be: a sensor tells a new event at its next
// notification, and they come at least every two seconds.
constexpr double kEventAgeSeconds = 2;

}  // namespace

RevolutionRate::RevolutionRate(CounterFormat format, double staleSeconds, double maxRpm)
    : m_format(format), m_staleSeconds(staleSeconds), m_maxRpm(maxRpm) {}

void RevolutionRate::restart(std::uint32_t count, std::uint16_t eventTime, double now) {
    m_started = true;
    m_count = count;
    m_eventTime = eventTime;
    m_lastEventAt = now;
    m_rate.reset();
}

std::optional<double> RevolutionRate::update(std::uint32_t count, std::uint16_t eventTime,
                                             double now) {
    const std::uint64_t countRange = std::uint64_t{1} << m_format.countBits;
    count = static_cast<std::uint32_t>(count % countRange);
    if (!m_started) {
        restart(count, eventTime, now);
        return m_rate;
    }
    // Unsigned arithmetic does the wrap: 10 after 65530 is 16 on.
    const std::uint16_t ticks = static_cast<std::uint16_t>(eventTime - m_eventTime);
    const std::uint64_t turns = (count + countRange - m_count) % countRange;
    if (ticks == 0 && turns == 0) {
        // The same event again: the crank or wheel has not come round since.
        if (m_rate && now - m_lastEventAt >= m_staleSeconds) m_rate = 0.0;
        return m_rate;
    }
    const double sinceLast = now - m_lastEventAt;
    const double period = 65536 / m_format.ticksPerSecond;
    const double seconds = ticks / m_format.ticksPerSecond;
    // A count that went back (a sensor switched off and on), an event time that moved on further
    // than the host's clock (it went back and wrapped), or a gap in which it may have wrapped.
    if (ticks == 0 || turns >= countRange / 2 || seconds > sinceLast + kEventAgeSeconds ||
        sinceLast + kEventAgeSeconds >= period) {
        restart(count, eventTime, now);
        return m_rate;
    }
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

double wheelSpeedKmh(double rpm, double circumferenceMm) {
    return rpm * circumferenceMm * 60 / 1e6;
}

}  // namespace sw::ble
