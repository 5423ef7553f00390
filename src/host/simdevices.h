// The simulated devices: what a scan finds, what each device is called, how it answers a
// version request, and the firmware packages the host holds for them. Plain data, so the host
// and the tests read the same table.
//
// Type codes ("dType" in a scan, the last field of "BELConnant"):
//
// | Code | Devices                                              | Streams while linked          |
// |------|------------------------------------------------------|-------------------------------|
// | "b"  | power-meter units: the older pair (R_ and L_), the    | "msg" 4/s, "pie" 1/s (pairs), |
// |      | newer pair, the single unit                          | "battery"/"battery2" ~30 s    |
// | "t"  | the smart trainer                                    | "training" 1/s, "otherRpm" 1/s|
// | "h"  | the heart-rate strap                                 | "HR" 1/s                      |
// | "c"  | a speed/cadence sensor at the edge of range: never   | nothing (never links)         |
// |      | answers a connect request                            |                               |
// | "n"  | a device the app keeps out of its list ("non…")      | nothing                       |
// | "v"  | a device the app keeps out of its list ("VTS…")      | nothing                       |
#pragma once

#include <span>
#include <string>

namespace sw {

enum class DeviceKind {
    OlderRight,  // right unit of the older crank pair; carries its left partner's data
    OlderLeft,   // left unit of the older pair; its data travel through the right unit
    NewerPair,   // newer crank pair, linked through one unit
    SingleUnit,  // single-unit power meter (10th character of the name "s")
    Trainer,
    HeartRate,
    Silent,  // never answers a connect request
    Hidden,  // links, but sends nothing
};

struct SimDevice {
    std::string name;
    std::string uid;
    std::string dType;
    DeviceKind kind;
    int rssi;              // typical strength in dBm; a scan drifts around it
    std::string firmware;  // as the device reports it to "BLE_ver3"
    std::string hardware;  // "BLE_ver4"
    std::string extend;    // the other unit's version after "BLE_ver3"; empty for none
    std::string package;   // firmware version a successful update installs; empty: none fits
    // A unit that fails what it is asked to do to itself: its firmware updates end in "0" and
    // its offset calibrations in a rejection, so both outcomes can be tried.
    bool faulty = false;
};

inline constexpr const char* kMaker = "Orvane";
// Names of the firmware packages the host holds, in the order "zipName" lists them.
inline constexpr const char* kFirmwarePackages =
    "VanFW_1.0.8.zip,LEFT_0123.zip,Brennaloft_8001A20BCD.zip";

std::span<const SimDevice> simDevices();
const SimDevice* findSimDevice(const std::string& uid);

bool isPowerMeter(DeviceKind kind);

}  // namespace sw
