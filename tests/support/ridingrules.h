// The rules that no value a rider sees may break whatever the sensors send, checked on the
// state after every event by the sequence tests of both hosts and the GATT fuzz target.
#pragma once

#include <limits>
#include <string>

#include "core/numbers.h"
#include "core/state.h"

namespace sw::support {

// Checked on the state after every event: no speed above 150 km/h or below 0, no cadence above
// 250 rpm, no power-meter time position (the sample log's time) before the previous one.
class RidingRules {
public:
    // The first rule broken, or "".
    std::string broken(const AppState& s) {
        if (!(s.liveSpeed >= 0 && s.liveSpeed <= 150))
            return "a speed of " + formatNumber(s.liveSpeed) + " km/h";
        if (!(s.liveCadence >= 0 && s.liveCadence <= 250))
            return "a cadence of " + formatNumber(s.liveCadence) + " rpm";
        if (!(s._timePosition >= m_lastTime))
            return "the log's time went back from " + formatNumber(m_lastTime) + " to " +
                   formatNumber(s._timePosition);
        m_lastTime = s._timePosition;
        return "";
    }

private:
    double m_lastTime = -std::numeric_limits<double>::infinity();
};

}  // namespace sw::support
