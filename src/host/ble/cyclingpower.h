// Cycling Power Service values: the measurement (0x2A63) a crank or trainer notifies, and the
// control point (0x2A66) through which the crank's offset compensation is asked for.
#pragma once

#include "host/ble/decoded.h"
#include "host/ble/revolutions.h"

#include <cstdint>
#include <optional>

namespace sw::ble {

struct ForcePair {
    std::int16_t maximum = 0;
    std::int16_t minimum = 0;
};

struct CyclingPowerMeasurement {
    std::int16_t power = 0;  // W
    // Percent, 0.5 steps; the left pedal's share when balanceIsLeft, else of an unknown pedal.
    // None when the sensor gives a share above 100 %.
    std::optional<double> pedalBalance;
    bool balanceIsLeft = false;
    std::optional<double> accumulatedTorque;  // Nm
    bool torqueFromCrank = false;             // else wheel based
    std::optional<WheelRevolutions> wheel;
    std::optional<CrankRevolutions> crank;
    std::optional<ForcePair> extremeForce;     // N
    std::optional<ForcePair> extremeTorque;    // 1/32 Nm
    std::optional<ForcePair> extremeAngles;    // degrees, 12 bits each
    std::optional<std::uint16_t> topDeadSpot;  // degrees
    std::optional<std::uint16_t> bottomDeadSpot;
    std::optional<std::uint16_t> accumulatedEnergy;  // kJ
    bool offsetCompensation = false;
};

Decoded<CyclingPowerMeasurement> decodeCyclingPowerMeasurement(ByteView value);

enum class CpsResult : std::uint8_t {
    Success = 0x01,
    OpCodeNotSupported = 0x02,
    InvalidParameter = 0x03,
    OperationFailed = 0x04,
};

inline constexpr std::uint8_t cpsStartOffsetCompensation = 0x0C;

struct CpsControlResponse {
    std::uint8_t requestOpCode = 0;
    CpsResult result = CpsResult::Success;
    // A successful offset compensation: the raw offset, in N or 1/32 Nm by the sensor's kind.
    std::optional<std::int16_t> offset;
};

Bytes encodeOffsetCompensationRequest();
Decoded<CpsControlResponse> decodeCpsControlResponse(ByteView value);

}  // namespace sw::ble
