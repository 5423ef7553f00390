// The revolution data that cycling power (0x2A63) and speed and cadence (0x2A5B) measurements
// share: a cumulative count and the time of its last event, both wrapping.
#pragma once

#include <cstdint>

namespace sw::ble {

class ByteReader;

// Wheel event time: 1/2048 s in a cycling power measurement, 1/1024 s in a CSC measurement.
struct WheelRevolutions {
    std::uint32_t cumulative = 0;
    std::uint16_t lastEventTime = 0;
};

// Crank event time: 1/1024 s in both.
struct CrankRevolutions {
    std::uint16_t cumulative = 0;
    std::uint16_t lastEventTime = 0;
};

WheelRevolutions readWheelRevolutions(ByteReader& r);
CrankRevolutions readCrankRevolutions(ByteReader& r);

}  // namespace sw::ble
