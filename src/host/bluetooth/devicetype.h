// The bridge's type code of an advertising device, by the standard service it advertises:
// "t" a fitness machine (trainer), "b" a cycling power sensor, "h" a heart-rate sensor, "c" a
// speed and cadence sensor. A trainer that also advertises cycling power is a trainer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw::ble {

namespace uuid {
inline constexpr std::uint16_t cyclingPower = 0x1818;
inline constexpr std::uint16_t fitnessMachine = 0x1826;
inline constexpr std::uint16_t heartRate = 0x180D;
inline constexpr std::uint16_t speedCadence = 0x1816;
inline constexpr std::uint16_t deviceInformation = 0x180A;
inline constexpr std::uint16_t battery = 0x180F;

inline constexpr std::uint16_t powerMeasurement = 0x2A63;
inline constexpr std::uint16_t powerControlPoint = 0x2A66;
inline constexpr std::uint16_t heartRateMeasurement = 0x2A37;
inline constexpr std::uint16_t cscMeasurement = 0x2A5B;
inline constexpr std::uint16_t indoorBikeData = 0x2AD2;
inline constexpr std::uint16_t machineFeature = 0x2ACC;
inline constexpr std::uint16_t machineControlPoint = 0x2AD9;
inline constexpr std::uint16_t machineStatus = 0x2ADA;
inline constexpr std::uint16_t batteryLevel = 0x2A19;
inline constexpr std::uint16_t manufacturerName = 0x2A29;
inline constexpr std::uint16_t firmwareRevision = 0x2A26;
inline constexpr std::uint16_t hardwareRevision = 0x2A27;
}  // namespace uuid

inline constexpr const char* kPowerMeterType = "b";
inline constexpr const char* kTrainerType = "t";

// "" for a device that advertises none of the four.
std::string deviceType(const std::vector<std::uint16_t>& advertised);

}  // namespace sw::ble
