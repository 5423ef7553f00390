// Fitness Machine Feature (0x2ACC): which data a trainer reports and which targets it takes,
// read once after connecting so the host only asks for what the trainer supports.
#pragma once

#include "host/ble/decoded.h"

#include <cstdint>

namespace sw::ble {

// Bit numbers of the first field.
enum class MachineFeature : unsigned {
    AverageSpeed = 0,
    Cadence = 1,
    TotalDistance = 2,
    Inclination = 3,
    ElevationGain = 4,
    Pace = 5,
    StepCount = 6,
    ResistanceLevel = 7,
    StrideCount = 8,
    ExpendedEnergy = 9,
    HeartRate = 10,
    MetabolicEquivalent = 11,
    ElapsedTime = 12,
    RemainingTime = 13,
    Power = 14,
    ForceOnBeltAndPowerOutput = 15,
    UserDataRetention = 16,
};

// Bit numbers of the second field.
enum class TargetSetting : unsigned {
    Speed = 0,
    Inclination = 1,
    Resistance = 2,
    Power = 3,
    HeartRate = 4,
    ExpendedEnergy = 5,
    StepNumber = 6,
    StrideNumber = 7,
    Distance = 8,
    TrainingTime = 9,
    TwoHeartRateZones = 10,
    ThreeHeartRateZones = 11,
    FiveHeartRateZones = 12,
    IndoorBikeSimulation = 13,
    WheelCircumference = 14,
    SpinDown = 15,
    Cadence = 16,
};

struct FtmsFeatures {
    std::uint32_t machine = 0;
    std::uint32_t targets = 0;

    bool has(MachineFeature f) const { return machine >> static_cast<unsigned>(f) & 1; }
    bool has(TargetSetting t) const { return targets >> static_cast<unsigned>(t) & 1; }
};

Decoded<FtmsFeatures> decodeFtmsFeatures(ByteView value);

}  // namespace sw::ble
