// The host's events as typed records, each with its mode, one `decode` of the payload text
// and one `encode` back to it. The core decodes with these, every host encodes with them, so
// the payload forms and the rules for bad payloads live here and nowhere else.
//
// `decode` never throws. It gives nullopt for a payload that the app drops whole (too few
// fields, a number that is not one); fields that the app takes in part are optional. Texts
// that the app keeps as it received them (GPS positions, the trainer's counters and cadence)
// stay texts. `encode` writes numbers in their shortest form.
//
// The other modes carry one text that the app takes as it comes: the trainer's and the crank
// unit's replies ("ERG_SIM", "spindown", "calibration"), "DFU", "app_ver", "extend",
// "background" and the version replies "BLE_ver1" to "BLE_ver4".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sw {

// A number from the host, or nullopt for a text that is not one or is beyond any sensor's
// range (1e12: a 32-bit revolution count fits, and sums and the speed formula stay finite).
std::optional<double> sensorNumber(const std::string& text);

// "msg": power (W), pedal balance (% left), cadence (rpm), sensor time position (s).
struct PowerSample {
    static constexpr const char* kMode = "msg";
    double power = 0;
    double balance = 0;
    std::optional<double> cadence;  // nullopt when the host's text is not a number
    double timePosition = 0;

    // Dropped with fewer than four fields, or a power, balance or time position that is
    // not a number.
    static std::optional<PowerSample> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const PowerSample&) const = default;
};

// "training": power (W), torque, cumulative wheel revolutions, wheel event time (1/2048 s,
// wrapping at 65536).
struct TrainerSample {
    static constexpr const char* kMode = "training";
    double power = 0;
    std::optional<double> torque;  // never used, so never checked
    double revolutions = 0;
    double eventTime = 0;
    // The two counters as received: the app measures the next sample against them.
    std::string revolutionsText;
    std::string eventTimeText;

    // Dropped with fewer than four fields, or a power, revolution count or event time that
    // is not a number.
    static std::optional<TrainerSample> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const TrainerSample&) const = default;
};

// "otherRpm": the trainer's cadence, kept as received.
struct TrainerCadence {
    static constexpr const char* kMode = "otherRpm";
    std::string text;
    std::optional<double> rpm;  // nullopt when the text is not a number

    static TrainerCadence decode(const std::string& kt);
    std::string encode() const { return text; }
    bool operator==(const TrainerCadence&) const = default;
};

// "GPS": latitude and longitude (kept as received), distance since the last fix (km),
// speed (km/h).
struct GpsFix {
    static constexpr const char* kMode = "GPS";
    std::string latitude;
    std::string longitude;
    double distance = 0;
    double speed = 0;

    // Dropped with fewer than four fields or any of the four that is not a number.
    static std::optional<GpsFix> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const GpsFix&) const = default;
};

// "HR": heart rate (bpm).
struct HeartRate {
    static constexpr const char* kMode = "HR";
    double bpm = 0;

    // Dropped when the rate is not a number.
    static std::optional<HeartRate> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const HeartRate&) const = default;
};

// "pie": the power (W) of the twelve crank sectors, six per crank, in the order received.
struct PedalSectors {
    static constexpr const char* kMode = "pie";
    std::array<std::optional<double>, 12> powers;  // nullopt for a sector that is no number

    // Dropped with fewer than twelve fields.
    static std::optional<PedalSectors> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const PedalSectors&) const = default;
};

// "battery": a charge level; from 128 up, 128 more than the other unit's charge.
struct BatteryLevel {
    static constexpr const char* kMode = "battery";
    double level = 0;

    // Dropped when the payload is "0" or not a number.
    static std::optional<BatteryLevel> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const BatteryLevel&) const = default;
};

// "battery2": the charge level of the older pair's other unit.
struct SecondBatteryLevel {
    static constexpr const char* kMode = "battery2";
    double charge = 0;

    // Dropped when the payload is "0", or is not a number once "-" is put before it (so a
    // payload that carries its own sign is dropped too).
    static std::optional<SecondBatteryLevel> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const SecondBatteryLevel&) const = default;
};

// "PWM": the trainer's resistance level.
struct ResistanceLevel {
    static constexpr const char* kMode = "PWM";
    int level = 0;

    // Dropped unless a whole number from 0 to 100: the level bar has no place for another.
    static std::optional<ResistanceLevel> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const ResistanceLevel&) const = default;
};

// "BELConnant": a device link came up ("ON") or went down ("OFF").
struct LinkChange {
    static constexpr const char* kMode = "BELConnant";
    bool up = false;
    std::string name;
    std::string uid;
    std::string type;  // the host's type code; "b" a battery-powered power-meter unit

    // Dropped with fewer than four fields, or a first field other than "ON" and "OFF".
    static std::optional<LinkChange> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const LinkChange&) const = default;
};

// One device of a scan list.
struct ScanEntry {
    std::string name;
    double rssi = 0;  // signal strength, dBm
    std::string uid;
    std::string dType;  // type code, as in LinkChange

    // nullopt for an entry that is not an object; a missing member reads as "" or 0.
    static std::optional<ScanEntry> decode(const nlohmann::json& entry);
    nlohmann::ordered_json encode() const;
    bool operator==(const ScanEntry&) const = default;
};

// "BLE_table": a scan list, a JSON array of ScanEntry objects. The app keeps the list as it
// came, so `entries` is the decoded array; ScanEntry reads its members.
struct ScanList {
    static constexpr const char* kMode = "BLE_table";
    nlohmann::json entries = nlohmann::json::array();

    // Dropped when the payload is false, is not JSON (or nests deeper than outside JSON may),
    // or is not a list. The payload may also come as JSON already.
    static std::optional<ScanList> decode(const nlohmann::json& kt);
    static std::string encode(const std::vector<ScanEntry>& devices);
};

// "mailed": what came of a "mail": the message written, or why none was.
struct MailReport {
    static constexpr const char* kMode = "mailed";
    bool written = false;
    std::string text;  // the message's file name, or the reason none was written

    // "OK," or "NO," and the text (which may hold commas); dropped in any other form.
    static std::optional<MailReport> decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const MailReport&) const = default;
};

// "zipName": the names of the firmware packages the host holds.
struct FirmwarePackages {
    static constexpr const char* kMode = "zipName";
    std::vector<std::string> names;

    static FirmwarePackages decode(const std::string& kt);
    std::string encode() const;
    bool operator==(const FirmwarePackages&) const = default;
};

}  // namespace sw
