// FTMS Indoor Bike Data (0x2AD2), as a trainer notifies it. A trainer may split one record over
// several notifications: the first flag bit, "more data", is set on all but the last, and only
// the last carries the instantaneous speed.
#pragma once

#include "host/ble/decoded.h"

#include <cstdint>
#include <optional>

namespace sw::ble {

struct ExpendedEnergy {
    std::uint16_t total = 0;     // kcal
    std::uint16_t perHour = 0;   // kcal
    std::uint8_t perMinute = 0;  // kcal
};

struct IndoorBikeData {
    std::optional<double> speed;  // km/h
    std::optional<double> averageSpeed;
    std::optional<double> cadence;  // rpm
    std::optional<double> averageCadence;
    std::optional<std::uint32_t> totalDistance;  // m
    std::optional<std::int16_t> resistanceLevel;
    std::optional<std::int16_t> power;  // W
    std::optional<std::int16_t> averagePower;
    std::optional<ExpendedEnergy> energy;
    std::optional<std::uint8_t> heartRate;  // bpm
    std::optional<double> metabolicEquivalent;
    std::optional<std::uint16_t> elapsedTime;  // s
    std::optional<std::uint16_t> remainingTime;
};

Decoded<IndoorBikeData> decodeIndoorBikeData(ByteView value);

}  // namespace sw::ble
