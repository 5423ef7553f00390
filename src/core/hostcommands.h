// The commands the app sends its host as typed records, each with one `encode` to the mode and
// payload it goes out with and one `decode` back. The command functions encode with these,
// every host decodes with them, so the payload forms (and the trainer's control-point bytes)
// are laid out here and nowhere else.
//
// A payload is a text, a number, a list, or absent ("BLEStop", "BLEList"). `decode` never
// throws: it gives nullopt for another mode or a payload the host cannot act on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace sw {

// One command as it goes to a host: its mode and its payload.
struct HostCommand {
    std::string mode;
    std::optional<nlohmann::json> text;

    bool operator==(const HostCommand&) const = default;
};

// The payload as a text: texts as they are, numbers in their shortest form, absent as "".
std::string commandText(const std::optional<nlohmann::json>& text);

// "AB01" -> {0xAB, 0x01}; nullopt for an odd length or a character that is not a hex digit.
std::optional<std::vector<std::uint8_t>> parseHexBytes(const std::string& hex);
std::string hexBytes(const std::vector<std::uint8_t>& bytes, bool upper);

// A mode as a template argument, so that the commands without a payload of their own share
// one record.
template <std::size_t N>
struct CommandMode {
    constexpr CommandMode(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) name[i] = text[i];
    }
    char name[N];
};

// A command that asks for something and carries an empty text.
template <CommandMode M>
struct Request {
    static constexpr const char* kMode = M.name;

    HostCommand encode() const { return {kMode, ""}; }
    static std::optional<Request> decode(const HostCommand& c) {
        if (c.mode != kMode) return std::nullopt;
        return Request{};
    }
    bool operator==(const Request&) const = default;
};

// A command that carries nothing at all.
template <CommandMode M>
struct BareCommand {
    static constexpr const char* kMode = M.name;

    HostCommand encode() const { return {kMode, std::nullopt}; }
    static std::optional<BareCommand> decode(const HostCommand& c) {
        if (c.mode != kMode) return std::nullopt;
        return BareCommand{};
    }
    bool operator==(const BareCommand&) const = default;
};

// A command whose text names something (a device's uid, a sample file) or is handed back.
template <CommandMode M>
struct NamingCommand {
    static constexpr const char* kMode = M.name;
    std::string name;

    HostCommand encode() const { return {kMode, name}; }
    static std::optional<NamingCommand> decode(const HostCommand& c) {
        if (c.mode != kMode) return std::nullopt;
        return NamingCommand{commandText(c.text)};
    }
    bool operator==(const NamingCommand&) const = default;
};

using AppVersionRequest = Request<"app_ver">;
using GpsStart = Request<"GPS_start">;
using GpsEnd = Request<"GPS_end">;
using GpsClose = Request<"GPS_close">;
using FirmwareUpdate = Request<"DFU">;        // update the side's device
using CrankOffsetRequest = Request<"crank">;  // the crank unit's offset compensation
using PedalCalibrationRequest = Request<"calibration">;
using StopScan = BareCommand<"BLEStop">;
using ScanListRequest = BareCommand<"BLEList">;   // answered at once with the names seen
using CleanLinks = NamingCommand<"BLEClean">;     // stop scanning and drop every link
using Connect = NamingCommand<"BLE_newConnant">;  // the device's uid
using Disconnect = NamingCommand<"BLEclose">;     // the device's uid
using MailRide = NamingCommand<"mail">;           // the sample file's name
using HandBack = NamingCommand<"allback">;        // answered at once with the text itself

// "BLEScan": scan for `seconds`; a payload that is no number scans for 5.
struct Scan {
    static constexpr const char* kMode = "BLEScan";
    double seconds = 5;

    HostCommand encode() const;
    static std::optional<Scan> decode(const HostCommand& c);
    bool operator==(const Scan&) const = default;
};

// "modeSwitch": the side in use, 1 power meter, 2 trainer; a payload that is no number is 0.
struct ModeSwitch {
    static constexpr const char* kMode = "modeSwitch";
    int side = 0;

    HostCommand encode() const;
    static std::optional<ModeSwitch> decode(const HostCommand& c);
    bool operator==(const ModeSwitch&) const = default;
};

// "BLE_ver1" to "BLE_ver4": a version text of the side's device, 1 name, 2 maker, 3 firmware,
// 4 hardware.
struct VersionRequest {
    int field = 1;

    std::string mode() const { return "BLE_ver" + std::to_string(field); }
    HostCommand encode() const { return {mode(), ""}; }
    static std::optional<VersionRequest> decode(const HostCommand& c);
    bool operator==(const VersionRequest&) const = default;
};

// "language": the texts the host shows on its own, a list.
struct LanguageTexts {
    static constexpr const char* kMode = "language";
    std::vector<std::string> texts;

    HostCommand encode() const { return {kMode, nlohmann::json(texts)}; }
    // A payload that is no list is one text; none, no texts.
    static std::optional<LanguageTexts> decode(const HostCommand& c);
    bool operator==(const LanguageTexts&) const = default;
};

// "PWM": the trainer's resistance level, as a text.
struct ResistanceCommand {
    static constexpr const char* kMode = "PWM";
    double level = 0;

    HostCommand encode() const;
    // Dropped when the level is no number; what a trainer makes of one beyond 0..100 is its own.
    static std::optional<ResistanceCommand> decode(const HostCommand& c);
    bool operator==(const ResistanceCommand&) const = default;
};

// The Fitness Machine control-point requests, in the units the bytes carry (16-bit fields
// low byte first).
struct RequestControl {
    bool operator==(const RequestControl&) const = default;
};
struct ResetMachine {
    bool operator==(const ResetMachine&) const = default;
};
struct SetTargetResistance {
    std::uint8_t level = 0;  // 0.1 steps
    bool operator==(const SetTargetResistance&) const = default;
};
struct SetTargetPower {
    std::int16_t watts = 0;
    bool operator==(const SetTargetPower&) const = default;
};
struct StartOrResume {
    bool operator==(const StartOrResume&) const = default;
};
struct SimulationParameters {
    std::int16_t windSpeed = 0;          // 0.001 m/s
    std::int16_t grade = 0;              // 0.01 %
    std::uint8_t rollingResistance = 0;  // 0.0001
    std::uint8_t windResistance = 0;     // 0.01 kg/m
    bool operator==(const SimulationParameters&) const = default;
};
enum class SpinDownCommand : std::uint8_t { Start = 0x01, Ignore = 0x02 };
struct SpinDownControl {
    SpinDownCommand command = SpinDownCommand::Start;
    bool operator==(const SpinDownControl&) const = default;
};

using ControlPointRequest =
    std::variant<RequestControl, ResetMachine, SetTargetResistance, SetTargetPower, StartOrResume,
                 SimulationParameters, SpinDownControl>;

std::uint8_t controlPointOpCode(const ControlPointRequest& request);
std::vector<std::uint8_t> encodeControlPoint(const ControlPointRequest& request);

// Why bytes or a text are no request: the reason in words, and the op code when there is one.
struct ControlPointError {
    enum class Kind { NoBytes, UnknownOpCode, BadParameter };
    Kind kind = Kind::NoBytes;
    std::uint8_t opCode = 0;
    std::string reason;
};
// Only the requests above, each of exactly its own length.
std::variant<ControlPointRequest, ControlPointError> decodeControlPoint(
    const std::vector<std::uint8_t>& bytes);

// "ERG_SIM": one control-point request as upper-case hexadecimal, two digits a byte.
struct ErgSimCommand {
    static constexpr const char* kMode = "ERG_SIM";
    ControlPointRequest request;

    HostCommand encode() const;
    // Dropped when the text is not hexadecimal or its bytes are no request; why is put into
    // `error` when asked for.
    static std::optional<ErgSimCommand> decode(const HostCommand& c,
                                               ControlPointError* error = nullptr);
    bool operator==(const ErgSimCommand&) const = default;
};

// The trainer's own spin-down steps: a run starts (0xAB and five bytes: the run, then what the
// run is measured at), the level a run rides at (0xA8 and the level), the flywheel has coasted
// down (0xB2).
struct SpindownStart {
    std::array<std::uint8_t, 5> parameters{};
    bool operator==(const SpindownStart&) const = default;
};
struct SpindownLevel {
    std::uint8_t level = 0;
    bool operator==(const SpindownLevel&) const = default;
};
struct SpindownCoasted {
    bool operator==(const SpindownCoasted&) const = default;
};

// "spindown": one spin-down step as upper-case hexadecimal.
struct SpindownCommand {
    static constexpr const char* kMode = "spindown";
    std::variant<SpindownStart, SpindownLevel, SpindownCoasted> step;

    HostCommand encode() const;
    // Dropped when the text is not hexadecimal, or no step of its own length.
    static std::optional<SpindownCommand> decode(const HostCommand& c);
    bool operator==(const SpindownCommand&) const = default;
};

}  // namespace sw
