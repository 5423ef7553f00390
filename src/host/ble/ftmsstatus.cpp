/*
 * Turns one status notification into an FtmsStatus by looking its first byte up in a table that
 * gives each op code its least parameter length and a reader. The length is checked before the
 * reader runs, so a short value is refused under its op code rather than a field name. Only
 * resistance, power, simulation and spin-down fill a field of the result; for the other codes the
 * code itself is the whole message.
 */
#include "host/ble/ftmsstatus.h"

#include "host/ble/littleendian.h"

#include <string>

namespace sw::ble {
namespace {

using S = FtmsStatus;
using C = FtmsStatusCode;

struct StatusKind {
    C code;
    std::size_t parameterLength;
    void (*read)(ByteReader&, S&);
};
void ignore(ByteReader&, S&) {}
constexpr StatusKind statusKinds[] = {
    {C::Reset, 0, ignore},
    {C::StoppedOrPaused, 1, ignore},
    {C::StoppedBySafetyKey, 0, ignore},
    {C::StartedOrResumed, 0, ignore},
    {C::TargetSpeedChanged, 2, ignore},
    {C::TargetInclineChanged, 2, ignore},
    {C::TargetResistanceChanged, 1,
     [](ByteReader& r, S& s) { s.resistance = SetTargetResistance{r.u8("level")}; }},
    {C::TargetPowerChanged, 2,
     [](ByteReader& r, S& s) { s.power = SetTargetPower{r.s16("target power")}; }},
    {C::TargetHeartRateChanged, 1, ignore},
    {C::TargetedEnergyChanged, 2, ignore},
    {C::TargetedStepsChanged, 2, ignore},
    {C::TargetedStridesChanged, 2, ignore},
    {C::TargetedDistanceChanged, 3, ignore},
    {C::TargetedTrainingTimeChanged, 2, ignore},
    {C::TargetedTwoZonesChanged, 4, ignore},
    {C::TargetedThreeZonesChanged, 6, ignore},
    {C::TargetedFiveZonesChanged, 10, ignore},
    {C::SimulationParametersChanged, 6,
     [](ByteReader& r, S& s) { s.simulation = readSimulationParameters(r); }},
    {C::WheelCircumferenceChanged, 2, ignore},
    {C::SpinDownStatus, 1,
     [](ByteReader& r, S& s) {
         // The cast accepts any byte, so 0x09 becomes a SpinDownState without a name here;
         // decodeFtmsStatus checks the range once the reader is done.
         s.spinDown = static_cast<SpinDownState>(r.u8("spin-down status"));
     }},
    {C::TargetedCadenceChanged, 2, ignore},
    {C::ControlPermissionLost, 0, ignore},
};

}  // namespace

Decoded<FtmsStatus> decodeFtmsStatus(ByteView value) {
    if (value.empty()) return DecodeError{"an empty status"};
    for (const StatusKind& kind : statusKinds) {
        if (static_cast<std::uint8_t>(kind.code) != value[0]) continue;
        // Longer parameters are tolerated: later revisions may add fields.
        if (value.size() - 1 < kind.parameterLength)
            return DecodeError{"status " + hexByte(value[0]) + " needs " +
                               std::to_string(kind.parameterLength) + " parameter bytes"};
        // Starts past the op code: for the bytes 08 FA 00 the reader sees FA 00, and the power
        // becomes 250.
        ByteReader r(value.subspan(1));
        S s;
        s.code = kind.code;
        kind.read(r, s);
        // A reader function has no way to return an error, so its value is judged here.
        if (s.spinDown &&
            (*s.spinDown < SpinDownState::Requested || *s.spinDown > SpinDownState::StopPedaling))
            return DecodeError{"unknown spin-down status"};
        return r.result(s);
    }
    return DecodeError{"unknown status op code " + hexByte(value[0])};
}

}  // namespace sw::ble
