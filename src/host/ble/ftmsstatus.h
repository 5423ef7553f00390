// Fitness Machine Status (0x2ADA): what the trainer reports it changed or did. Every op code's
// parameter length is checked; the parameters the host acts on are decoded.
#pragma once

#include "host/ble/decoded.h"
#include "host/ble/ftmscontrolpoint.h"

#include <cstdint>
#include <optional>

namespace sw::ble {

enum class FtmsStatusCode : std::uint8_t {
    Reset = 0x01,
    StoppedOrPaused = 0x02,
    StoppedBySafetyKey = 0x03,
    StartedOrResumed = 0x04,
    TargetSpeedChanged = 0x05,
    TargetInclineChanged = 0x06,
    TargetResistanceChanged = 0x07,
    TargetPowerChanged = 0x08,
    TargetHeartRateChanged = 0x09,
    TargetedEnergyChanged = 0x0A,
    TargetedStepsChanged = 0x0B,
    TargetedStridesChanged = 0x0C,
    TargetedDistanceChanged = 0x0D,
    TargetedTrainingTimeChanged = 0x0E,
    TargetedTwoZonesChanged = 0x0F,
    TargetedThreeZonesChanged = 0x10,
    TargetedFiveZonesChanged = 0x11,
    SimulationParametersChanged = 0x12,
    WheelCircumferenceChanged = 0x13,
    SpinDownStatus = 0x14,
    TargetedCadenceChanged = 0x15,
    ControlPermissionLost = 0xFF,
};

enum class SpinDownState : std::uint8_t {
    Requested = 0x01,
    Success = 0x02,
    Error = 0x03,
    StopPedaling = 0x04,
};

struct FtmsStatus {
    FtmsStatusCode code = FtmsStatusCode::Reset;
    std::optional<SetTargetResistance> resistance;
    std::optional<SetTargetPower> power;
    std::optional<SimulationParameters> simulation;
    std::optional<SpinDownState> spinDown;
};

Decoded<FtmsStatus> decodeFtmsStatus(ByteView value);

}  // namespace sw::ble
