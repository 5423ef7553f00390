// Live sensor data: the handlers of the power-meter, trainer, GPS, heart-rate, pedal-sector
// and battery events. They fill the live slots, maxima and sample tables of the state
// record and, while riding, the sample log. The events come decoded (core/hostevents.h),
// which has the rules for payloads that are malformed.
#pragma once

#include <string>

#include "core/context.h"
#include "core/hostevents.h"

namespace sw {

class LiveData {
public:
    explicit LiveData(CoreContext& ctx) : m_ctx(ctx) {}

    void msg(const PowerSample& sample);
    void training(const TrainerSample& sample);
    void otherRpm(const TrainerCadence& cadence);
    void gps(const GpsFix& fix);
    void hr(const HeartRate& rate);
    void pie(const PedalSectors& sectors);
    void battery(const BatteryLevel& battery);
    void battery2(const SecondBatteryLevel& battery);
    // Shows the battery icon for a level text, possibly with a "-" before it, or for a level:
    // from 128 up and below 0 the left-hand unit's.
    void setBattery(const std::string& level);
    void setBattery(double level);

private:
    CoreContext& m_ctx;
};

}  // namespace sw
