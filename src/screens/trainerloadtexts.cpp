#include "screens/trainerloadtexts.h"

#include <cstdio>

namespace sw {

namespace {

std::string littleEndian16(int value) {
    return hex2(value % 256) + hex2(value / 256);
}

}  // namespace

std::string hex2(int byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(byte) & 0xFFu);
    return text;
}

std::string ergTargetText(int watts) {
    return "05" + littleEndian16(watts);
}

std::string simParametersText(int windKmh, int slopeTenths) {
    // floor(k × 1000 / 3.6) in whole numbers: 10 km/h is 2777, never 2776 from a rounding.
    const int wind = windKmh * 10000 / 36;
    const int grade = slopeTenths * 10;
    return "11" + littleEndian16(wind) + littleEndian16(grade) + "00" + "00";
}

}  // namespace sw
