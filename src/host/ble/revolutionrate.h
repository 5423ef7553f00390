// The rate of a cumulative revolution count that a sensor sends with the time of its last
// event: cadence from crank data, wheel speed from wheel data. Both counters wrap (the count
// at its field width, the event time at 65536 ticks), and a sensor repeats its last event while
// the crank or wheel stands still, so the rate falls to 0 only once no new event came for a
// while. The event time is no clock: it stands while nothing turns and wraps unseen in a long
// gap, so every step is checked against the host's own clock.
#pragma once

#include <cstdint>
#include <optional>

namespace sw::ble {

struct CounterFormat {
    unsigned countBits;
    double ticksPerSecond;
};

inline constexpr CounterFormat crankCounter{16, 1024};     // CPS and CSC crank data
inline constexpr CounterFormat cpsWheelCounter{32, 2048};  // CPS wheel data
inline constexpr CounterFormat cscWheelCounter{32, 1024};  // CSC wheel data

class RevolutionRate {
public:
    // maxRpm: above it a step is taken for a sensor that restarted its counters.
    RevolutionRate(CounterFormat format, double staleSeconds, double maxRpm);

    // One sample received at `now` (s, the host's steady clock). Returns the rate in rev/min,
    // or nullopt while none is known: at the first sample and whenever the counters start
    // again from a new base (a count or event time that went back, a gap of the event time's
    // period or more, a step above maxRpm).
    std::optional<double> update(std::uint32_t count, std::uint16_t eventTime, double now);

private:
    void restart(std::uint32_t count, std::uint16_t eventTime, double now);

    CounterFormat m_format;
    double m_staleSeconds;
    double m_maxRpm;
    bool m_started = false;
    std::uint32_t m_count = 0;
    std::uint16_t m_eventTime = 0;
    double m_lastEventAt = 0;
    std::optional<double> m_rate;
};

// km/h of a wheel turning at `rpm` with a circumference in mm.
double wheelSpeedKmh(double rpm, double circumferenceMm);

}  // namespace sw::ble
