/*
 * Turns a device's advertised services into one type code by walking a fixed table from the top.
 */
#include "host/bluetooth/devicetype.h"

#include <algorithm>

namespace sw::ble {

namespace {

struct Profile {
    std::uint16_t service;
    const char* type;
};

// In order of precedence.
constexpr Profile kProfiles[] = {
    {uuid::fitnessMachine, kTrainerType},
    {uuid::cyclingPower, kPowerMeterType},
    {uuid::heartRate, "h"},
    {uuid::speedCadence, "c"},
};

}  // namespace

std::string deviceType(const std::vector<std::uint16_t>& advertised) {
    // Looping over the table makes its order decide, not the advertisement's: {0x1818, 0x1826}
    // gives "t".
    for (const Profile& p : kProfiles) {
        if (std::find(advertised.begin(), advertised.end(), p.service) != advertised.end())
            return p.type;
    }
    return {};
}

}  // namespace sw::ble
