// CSC Measurement (0x2A5B) of a speed and cadence sensor. Both event times are in 1/1024 s.
#pragma once

#include "host/ble/decoded.h"
#include "host/ble/revolutions.h"

#include <optional>

namespace sw::ble {

struct CscMeasurement {
    std::optional<WheelRevolutions> wheel;
    std::optional<CrankRevolutions> crank;
};

Decoded<CscMeasurement> decodeCscMeasurement(ByteView value);

}  // namespace sw::ble
