#include "host/trainercontrol.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace sw {

namespace {

constexpr std::uint8_t kResponse = 0x80;
constexpr std::uint8_t kDone = 0x01;
constexpr std::uint8_t kUnknownOpcode = 0x02;
constexpr std::uint8_t kBadParameter = 0x03;

struct ControlOpcode {
    std::uint8_t opcode;
    std::size_t length;  // whole request, opcode included
};

// The requests this trainer takes; the rest get "opcode unknown".
constexpr ControlOpcode kOpcodes[] = {
    {0x00, 1},  // request control
    {0x01, 1},  // reset
    {0x05, 3},  // target power, signed 16 bits in W
    {0x07, 1},  // start or resume
    {0x11, 7},  // simulation: wind 0.001 m/s, grade 0.01 %, two coefficients
};

struct SpindownCommand {
    std::uint8_t opcode;
    std::size_t length;
    SpindownAction action;
};

constexpr SpindownCommand kSpindown[] = {
    {0xAB, 6, SpindownAction::StartRun},  // begin a run
    {0xA8, 2, SpindownAction::None},      // resistance level for the run
    {0xB2, 1, SpindownAction::EndCoast},  // the flywheel has coasted down
};

int signed16(std::uint8_t low, std::uint8_t high) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> parseHexBytes(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

std::string hexBytes(const std::vector<std::uint8_t>& bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::optional<int> TrainerControl::setLevel(const std::string& text) {
    const std::optional<double> level = toNumber(text);
    if (!level) return std::nullopt;
    // A resistance level ends ERG and simulation, as Set Target Resistance Level does.
    m_load.ergWatts.reset();
    m_load.simulation = false;
    m_load.resistance = static_cast<int>(std::clamp(std::round(*level), 0.0, 100.0));
    return m_load.resistance;
}

std::optional<std::string> TrainerControl::controlPoint(const std::string& hex) {
    const auto bytes = parseHexBytes(hex);
    if (!bytes || bytes->empty()) return std::nullopt;
    const std::vector<std::uint8_t>& b = *bytes;
    const std::uint8_t op = b[0];
    const auto* spec = std::find_if(std::begin(kOpcodes), std::end(kOpcodes),
                                    [&](const ControlOpcode& c) { return c.opcode == op; });
    if (spec == std::end(kOpcodes)) return hexBytes({kResponse, op, kUnknownOpcode}, true);
    if (b.size() != spec->length) return hexBytes({kResponse, op, kBadParameter}, true);

    if (op == 0x05) {
        m_load.simulation = false;
        const int watts = signed16(b[1], b[2]);
        if (watts > 0) {
            m_load.ergWatts = watts;
        } else {
            m_load.ergWatts.reset();
        }
    } else if (op == 0x11) {
        m_load.ergWatts.reset();  // simulation takes over from ERG
        m_load.simulation = true;
        m_load.windMps = signed16(b[1], b[2]) / 1000.0;
        m_load.gradePercent = signed16(b[3], b[4]) / 100.0;
    } else if (op == 0x01) {
        m_load = {};
    }
    return hexBytes({kResponse, op, kDone}, true);
}

SpindownAnswer TrainerControl::spindown(const std::string& hex, double coastSeconds) {
    const auto bytes = parseHexBytes(hex);
    if (!bytes || bytes->empty()) return {};
    const std::vector<std::uint8_t>& b = *bytes;
    const auto* spec = std::find_if(std::begin(kSpindown), std::end(kSpindown),
                                    [&](const SpindownCommand& c) { return c.opcode == b[0]; });
    if (spec == std::end(kSpindown) || b.size() != spec->length) return {};

    SpindownAnswer answer{spec->action, std::nullopt};
    if (spec->action == SpindownAction::StartRun) m_load = {};
    if (spec->opcode == 0xA8) m_load.resistance = std::min<int>(b[1], 100);
    if (spec->action == SpindownAction::EndCoast) {
        const auto tenths =
            static_cast<unsigned>(std::clamp(std::round(coastSeconds * 10), 0.0, 65535.0));
        answer.reply = hexBytes(
            {0xC2, static_cast<std::uint8_t>(m_load.resistance),
             static_cast<std::uint8_t>(tenths & 0xFF), static_cast<std::uint8_t>(tenths >> 8)},
            false);
    }
    return answer;
}

}  // namespace sw
