// The `ERG_SIM` texts of the trainer workout screen: Fitness Machine Control Point requests of
// the Bluetooth Fitness Machine Service, written as upper-case hexadecimal, two digits a byte,
// 16-bit fields low byte first.
#pragma once

#include <string>

namespace sw {

// One byte (0..255) as two upper-case hexadecimal digits.
std::string hex2(int byte);

// Opcode 0x05, set target power: `watts` 0..999.
std::string ergTargetText(int watts);

// Opcode 0x11, set indoor bike simulation: the wind `windKmh` (0..99 km/h) in 0.001 m/s, the
// grade `slopeTenths` (0..999 tenths of a percent) in 0.01 %, both coefficients 0.
std::string simParametersText(int windKmh, int slopeTenths);

}  // namespace sw
