// The wall clock the app reads (epoch time). It moves only when the runtime moves it, so a
// headless script controls the date and the window follows real time. Local date-time
// conversions live with the core's LocalTime record.
#pragma once

#include <cmath>
#include <cstdint>

namespace sw {

class WallClock {
public:
    // Milliseconds since the epoch.
    double nowMs() const { return m_ms; }
    // Whole seconds since the epoch, as the app's `os.time`-like reads take them.
    std::int64_t seconds() const { return static_cast<std::int64_t>(std::floor(m_ms / 1000.0)); }
    void setMs(double msSinceEpoch) { m_ms = msSinceEpoch; }
    void advance(double ms) { m_ms += ms; }

private:
    double m_ms = 0;
};

}  // namespace sw
