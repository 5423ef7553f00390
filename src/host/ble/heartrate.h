// Heart Rate Measurement (0x2A37), as a strap notifies it.
#pragma once

#include "host/ble/decoded.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sw::ble {

struct HeartRateMeasurement {
    int bpm = 0;
    std::optional<bool> contact;                  // absent when the strap cannot tell
    std::optional<std::uint16_t> energyExpended;  // kJ
    std::vector<double> rrIntervals;              // s, oldest first
};

Decoded<HeartRateMeasurement> decodeHeartRateMeasurement(ByteView value);

}  // namespace sw::ble
