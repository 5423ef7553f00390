// A ride's GPS track as the host's "GPS" events carry it: each fix with the distance from the
// fix before it along the great circle, and its speed.
#pragma once

#include <optional>

#include "core/hostevents.h"
#include "host/gpsroute.h"
#include "host/position/positionsource.h"

namespace sw::gps {

class Track {
public:
    // A new track: the next fix is its first, 0 km from nowhere.
    void restart() { m_last.reset(); }

    // The event of `fix`: the receiver's ground speed when it gives one, else the distance
    // over the time since the fix before (0 for the first fix, or one no later than it).
    GpsFix next(const Fix& fix);

private:
    struct Last {
        GeoPoint point;
        double seconds;
    };
    std::optional<Last> m_last;
};

}  // namespace sw::gps
