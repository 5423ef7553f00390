// The wall clock the app reads (epoch time). It moves only when the runtime moves it, so a
// headless script controls the date and the window follows real time. Local date-time
// conversions live with the core's LocalTime record.
#pragma once

#include <cmath>  // kept: users may rely on it through this header
#include <cstdint>

namespace sw {

class WallClock {
public:
    // Milliseconds since the epoch.
    double nowMs() const { return static_cast<double>(m_wholeMs) + m_fracMs; }
    // Whole seconds since the epoch, as the app's `os.time`-like reads take them.
    std::int64_t seconds() const;
    void setMs(double msSinceEpoch);
    void advance(double ms);

private:
    // Whole and fractional milliseconds kept apart: adding 1/60 s frames to one epoch-sized
    // double drifts by some 20 ms an hour.
    std::int64_t m_wholeMs = 0;
    double m_fracMs = 0;  // 0 <= m_fracMs < 1
};

}  // namespace sw
