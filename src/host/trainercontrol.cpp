/*
 * Turns command texts into changes of one TrainerLoad and into the answers sent back. Each entry
 * point decodes its text first and leaves the load as it was when that fails. ERG and simulation
 * exclude each other: whatever sets one clears the other. The resistance level outlives a switch
 * between them and ends up in the spin-down answer.
 */
#include "host/trainercontrol.h"

#include <algorithm>
#include <cmath>

#include "core/hostcommands.h"
#include "core/overloaded.h"

namespace sw {

namespace {

constexpr std::uint8_t kResponse = 0x80;
constexpr std::uint8_t kDone = 0x01;
constexpr std::uint8_t kUnknownOpcode = 0x02;
constexpr std::uint8_t kBadParameter = 0x03;

// The requests this trainer takes (request control, reset, target power, start or resume,
// simulation); the rest get "opcode unknown".
constexpr std::uint8_t kOpcodes[] = {0x00, 0x01, 0x05, 0x07, 0x11};

}  // namespace

std::optional<int> TrainerControl::setLevel(const std::string& text) {
    const auto command = ResistanceCommand::decode({ResistanceCommand::kMode, text});
    if (!command) return std::nullopt;
    // A resistance level ends ERG and simulation, as Set Target Resistance Level does.
    m_load.ergWatts.reset();
    m_load.simulation = false;
    // Rounded and clamped before the cast, so the level stays in 0..100: 41.5 gives 42, 130 gives
    // 100.
    m_load.resistance = static_cast<int>(std::clamp(std::round(command->level), 0.0, 100.0));
    return m_load.resistance;
}

std::optional<std::string> TrainerControl::controlPoint(const std::string& hex) {
    ControlPointError error;
    const auto command = ErgSimCommand::decode({ErgSimCommand::kMode, hex}, &error);
    if (!command && error.kind == ControlPointError::Kind::NoBytes) return std::nullopt;
    // A request that failed to decode still has its opcode in `error`, so the answer can name it.
    const std::uint8_t op = command ? controlPointOpCode(command->request) : error.opCode;
    // Checked before the parameters: an unsupported opcode gets 02 even if its parameters are bad
    // too.
    if (std::find(std::begin(kOpcodes), std::end(kOpcodes), op) == std::end(kOpcodes))
        return hexBytes({kResponse, op, kUnknownOpcode}, true);
    if (!command) return hexBytes({kResponse, op, kBadParameter}, true);

    std::visit(Overloaded{
                   [&](const SetTargetPower& p) {
                       m_load.simulation = false;
                       if (p.watts > 0) {
                           m_load.ergWatts = p.watts;
                       } else {
                           // A target of 0 W or less ends ERG instead of holding it at nothing.
                           m_load.ergWatts.reset();
                       }
                   },
                   [&](const SimulationParameters& p) {
                       m_load.ergWatts.reset();  // simulation takes over from ERG
                       m_load.simulation = true;
                       // Wind comes in 0.001 m/s and grade in 0.01 %: 1500 is 1.5 m/s, 250 is 2.5
                       // %.
                       m_load.windMps = p.windSpeed / 1000.0;
                       m_load.gradePercent = p.grade / 100.0;
                   },
                   [&](const ResetMachine&) { m_load = {}; },
                   [](const auto&) {},
               },
               command->request);
    return hexBytes({kResponse, op, kDone}, true);
}

SpindownAnswer TrainerControl::spindown(const std::string& hex, double coastSeconds) {
    const auto command = SpindownCommand::decode({SpindownCommand::kMode, hex});
    if (!command) return {};
    return std::visit(
        Overloaded{
            [&](const SpindownStart&) {
                m_load = {};
                return SpindownAnswer{SpindownAction::StartRun, std::nullopt};
            },
            [&](const SpindownLevel& l) {
                // Kept in the load, since the answer to the coast-down reads it from there.
                m_load.resistance = std::min<int>(l.level, 100);
                return SpindownAnswer{};
            },
            [&](const SpindownCoasted&) {
                // The time must fit two bytes, so it stops at 65535 tenths. At level 40, 30 s is
                // 300 tenths, 0x012C, and the bytes are c2 28 2c 01.
                const auto tenths =
                    static_cast<unsigned>(std::clamp(std::round(coastSeconds * 10), 0.0, 65535.0));
                return SpindownAnswer{SpindownAction::EndCoast,
                                      hexBytes({0xC2, static_cast<std::uint8_t>(m_load.resistance),
                                                static_cast<std::uint8_t>(tenths & 0xFF),
                                                static_cast<std::uint8_t>(tenths >> 8)},
                                               false)};
            },
        },
        command->step);
}

}  // namespace sw
