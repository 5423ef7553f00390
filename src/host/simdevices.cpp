#include "host/simdevices.h"

#include <array>

namespace sw {

namespace {

// The older pair's left unit reports itself to "extend" as 16-bit 1123 (0x0463): side digit 1,
// then the same version 123 as its right partner, so the app shows "R123 / L123". The newer
// pair sends its other unit's dotted version as characters 4 to 8. The single unit is the
// faulty one.
const std::array<SimDevice, 9> kDevices{{
    {"R_Vantorin0417", "C4:7F:0E:21:04:17", "b", DeviceKind::OlderRight, -58, "0123", "H201",
     "AB0463", "0123"},
    {"L_Vantorin0417", "C4:7F:0E:21:04:18", "b", DeviceKind::OlderLeft, -61, "0123", "H201", "",
     "0123"},
    {"Vantorin_P2041", "D8:3A:91:5C:20:41", "b", DeviceKind::NewerPair, -52, "1.0.7", "2.1.0",
     "AB01.0.7", "1.0.8"},
    {"Vantorin_s3307", "D8:3A:91:5C:33:07", "b", DeviceKind::SingleUnit, -66, "1.0.7", "2.2.0", "",
     "1.0.8", true},
    {"Brennaloft_T2", "E2:15:6B:0A:77:C2", "t", DeviceKind::Trainer, -47, "08-00-00-80-01-A2-0B-CD",
     "02-00-00-11-20-21-05", "", "08-00-00-80-01-A2-0B-CD"},
    {"HRBand_3A91", "F0:9C:42:3A:91:0D", "h", DeviceKind::HeartRate, -71, "3.4.1", "1.0", "", ""},
    {"SpeedCad_5E", "CB:20:77:14:5E:01", "c", DeviceKind::Silent, -89, "1.2", "1.0", "", ""},
    {"non_ID_31A7", "E9:01:5D:31:A7:3C", "n", DeviceKind::Hidden, -80, "1.0", "1.0", "", ""},
    {"VTS_Link_0C", "DA:6E:02:88:0C:5B", "v", DeviceKind::Hidden, -76, "1.0", "1.0", "", ""},
}};

}  // namespace

std::span<const SimDevice> simDevices() {
    return kDevices;
}

const SimDevice* findSimDevice(const std::string& uid) {
    for (const SimDevice& d : kDevices) {
        if (d.uid == uid) return &d;
    }
    return nullptr;
}

bool isPowerMeter(DeviceKind kind) {
    return kind == DeviceKind::OlderRight || kind == DeviceKind::OlderLeft ||
           kind == DeviceKind::NewerPair || kind == DeviceKind::SingleUnit;
}

}  // namespace sw
