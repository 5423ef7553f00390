// What one linked device's measurements become on the native bridge:
//   cycling power (0x2A63) from a power meter: "msg" with power, the left pedal's share,
//     cadence from the crank revolutions and the crank event time as the time position;
//   cycling power with wheel data from a trainer: "training" with those counters as they are;
//   indoor bike data (0x2AD2): "training" with wheel counters made up from the speed and the
//     circumference, unless the trainer's cycling power already gives real ones, and
//     "otherRpm" with the cadence;
//   heart rate (0x2A37): "HR";  battery level (0x2A19) of a power meter: "battery".
// A power meter's wheel data and a speed and cadence sensor's values give nothing: the app
// has no event for them, and a "training" event would put a second sample into the ride.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/ble/decoded.h"
#include "host/ble/revolutionrate.h"
#include "host/ble/wheelsynthesis.h"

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
    explicit SensorFeed(std::string type) : m_type(std::move(type)) {}

    // One value of `characteristic`, received at `now` (s); the circumference (mm) serves for
    // made-up wheel counters.
    FeedResult value(std::uint16_t characteristic, ByteView value, double now,
                     double circumferenceMm);

private:
    FeedResult power(ByteView value, double now);
    FeedResult indoorBike(ByteView value, double now, double circumferenceMm);
    FeedResult heartRate(ByteView value) const;
    FeedResult battery(ByteView value) const;

    std::string m_type;
    RevolutionRate m_crank{crankCounter, 3, 250};
    std::optional<double> m_firstPowerAt;
    WheelSynthesis m_wheel;
    std::optional<double> m_lastBikeDataAt;
    double m_trainerPower = 0;  // a split record's power comes before its speed
    bool m_realWheel = false;   // the trainer's cycling power carries wheel counters
};

}  // namespace sw::ble
