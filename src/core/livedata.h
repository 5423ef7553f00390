// Live sensor data: the handlers of the power-meter, trainer, GPS, heart-rate, pedal-sector
// and battery events. They fill the live slots, maxima and sample tables of the state
// record and, while riding, the sample log. Every payload is text from the host; a payload
// that is malformed is handled by the rule written beside its handler, never by throwing.
#pragma once

#include <string>

#include "core/context.h"

namespace sw {

class LiveData {
public:
    explicit LiveData(CoreContext& ctx) : m_ctx(ctx) {}

    void msg(const std::string& kt);       // power, balance, cadence, time position
    void training(const std::string& kt);  // power, torque, revolutions, event time
    void otherRpm(const std::string& kt);
    void gps(const std::string& kt);  // latitude, longitude, distance, speed
    void hr(const std::string& kt);
    void pie(const std::string& kt);  // twelve sector powers
    void battery(const std::string& kt);
    void battery2(const std::string& kt);
    // Shows the battery icon for a level text, possibly with a "-" before it.
    void setBattery(const std::string& level);

private:
    CoreContext& m_ctx;
};

}  // namespace sw
