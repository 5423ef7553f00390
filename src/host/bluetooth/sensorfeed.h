// What one linked device's measurements become on the native bridge:
//   cycling power (0x2A63) from a power meter: "msg" with power, the left pedal's share,
//     cadence from the crank revolutions and the host's clock as the time position;
//   cycling power with wheel data from a trainer, and indoor bike data (0x2AD2): "training"
//     through the host's TrainerStream, with the speed from the wheel data when the trainer
//     gives them, else from the fitness machine's speed, and "otherRpm" with the cadence;
//   heart rate (0x2A37): "HR";  battery level (0x2A19) of a power meter: "battery".
// A power meter's wheel data and a speed and cadence sensor's values give nothing: the app
// has no event for them, and a "training" event would put a second sample into the ride.
// Readings no rider makes are left out: a speed above 150 km/h gives no "training" sample, a
// trainer cadence above 180 rpm is 0 (the app's own rule for the power meter's), and a heart
// rate from a strap that says it is off the skin is none.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "host/ble/decoded.h"
#include "host/ble/revolutionrate.h"
#include "host/bluetooth/trainerstream.h"

namespace sw::ble {

struct BridgeEvent {
    std::string mode;
    std::string kt;
    bool operator==(const BridgeEvent&) const = default;
};

struct FeedResult {
    std::vector<BridgeEvent> events;
    std::string error;  // why a value was refused; empty when it was taken
};

class SensorFeed {
public:
    // `trainer` is the host's, and outlives the feed.
    SensorFeed(std::string type, TrainerStream& trainer)
        : m_type(std::move(type)), m_trainer(&trainer) {}

    // One value of `characteristic`, received at `now` (s, the host's steady clock); the
    // circumference (mm) serves for the wheel counters.
    FeedResult value(std::uint16_t characteristic, ByteView value, double now,
                     double circumferenceMm);

private:
    FeedResult power(ByteView value, double now, double circumferenceMm);
    FeedResult indoorBike(ByteView value, double now, double circumferenceMm);
    FeedResult heartRate(ByteView value) const;
    FeedResult battery(ByteView value) const;
    // The "training" sample of a speed, when one is due.
    std::vector<BridgeEvent> trainerSample(double power, std::optional<double> speedKmh, double now,
                                           double circumferenceMm);

    std::string m_type;
    TrainerStream* m_trainer;
    RevolutionRate m_crank{crankCounter, 3, 250};
    // A trainer notifying faster than its wheel turns repeats the event: the speed holds as
    // long as the app's own watchdog would hold it. The speed limit stands for a top rate.
    RevolutionRate m_wheel{cpsWheelCounter, 5, std::numeric_limits<double>::infinity()};
    double m_trainerPower = 0;  // a split record's power comes before its speed
    bool m_realWheel = false;   // the trainer's cycling power carries wheel counters
};

}  // namespace sw::ble
