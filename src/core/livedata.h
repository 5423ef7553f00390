// Live sensor data: the handlers of the power-meter, trainer, GPS, heart-rate, pedal-sector
// and battery events. They fill the live slots, maxima and sample tables of the state
// record and, while riding, the sample log. The events come decoded (core/hostevents.h),
// which has the rules for payloads that are malformed.
#pragma once

#include <string>

#include "core/context.h"
#include "core/hostevents.h"
#include "core/ridestatefile.h"
#include "core/samplelog.h"
#include "core/state.h"

namespace sw {

// What the live data handlers work on: the ride's latest samples, maxima and sample log, the
// live slots, the sample tables and the battery icons; they read the menu shown (`nowMenu`),
// the rider's weight and wheel circumference, and call the pedal-sector slot.
struct LiveDataParts {
    LiveDataParts(CoreContext& ctx)
        : ride(ctx.state),
          trainer(ctx.state),
          live(ctx.state),
          tables(ctx.state),
          display(ctx.state),
          navigation(ctx.state),
          settings(ctx.state),
          callbacks(ctx.state),
          log(ctx),
          stateFile(ctx) {}
    RideState& ride;
    TrainerSamples& trainer;
    LiveSlots& live;
    SampleTables& tables;
    DisplayObjects& display;
    const Navigation& navigation;
    const SettingsState& settings;
    const CallbackSlots& callbacks;
    SampleLogParts log;
    RideStateParts stateFile;
};

class LiveData {
public:
    explicit LiveData(LiveDataParts parts) : m_parts(parts) {}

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
    LiveDataParts m_parts;
};

// Once a frame the live cadence and speed are brought down to a multiple of 0.01: the slots
// themselves, for every reader of them.
void settleLiveSlots(LiveSlots& live);

// A riding sample of the ride's own power source into the open 30-sample block, whose sum so
// far is `blockTotal`; a full block adds its mean to `table_30s_power`, behind Normalized
// Power. Also for a ride rebuilt from its sample log.
void addToThirtySecondBlock(double& blockTotal, SampleTables& tables, double power);

}  // namespace sw
