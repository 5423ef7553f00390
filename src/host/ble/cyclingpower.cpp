/*
 * Turns power measurements and control point responses into structs, and builds the request for
 * offset compensation. A measurement is read front to back: flags, power, then those fields of the
 * table whose bits are set. One ByteReader carries the position through to its result(), so the
 * order of the reads is the layout of the value.
 */
#include "host/ble/cyclingpower.h"

#include "host/ble/littleendian.h"

namespace sw::ble {
namespace {

using M = CyclingPowerMeasurement;

enum Flag : std::uint16_t {
    BalancePresent = 1 << 0,
    BalanceReferenceLeft = 1 << 1,
    TorquePresent = 1 << 2,
    TorqueSourceCrank = 1 << 3,
    WheelPresent = 1 << 4,
    CrankPresent = 1 << 5,
    ForcePresent = 1 << 6,
    TorqueMagnitudesPresent = 1 << 7,
    AnglesPresent = 1 << 8,
    TopDeadSpotPresent = 1 << 9,
    BottomDeadSpotPresent = 1 << 10,
    EnergyPresent = 1 << 11,
    OffsetCompensation = 1 << 12,
};

ForcePair readPair(ByteReader& r, const char* field) {
    // The maximum comes first in the value, so it is read before the minimum in a statement of its
    // own.
    const std::int16_t maximum = r.s16(field);
    return {maximum, r.s16(field)};
}

// The optional fields in the order they follow the power.
struct Field {
    std::uint16_t flag;
    void (*read)(ByteReader&, M&);
};
// The rows must keep the order of the bytes: each read starts where the last one ended, so a row
// out of place would misread those after it. Three flags have no row: they add no bytes, and the
// decoder copies them to bools.
constexpr Field fields[] = {
    {BalancePresent,
     [](ByteReader& r, M& m) { m.pedalBalance = r.u8("pedal power balance") / 2.0; }},
    {TorquePresent,
     [](ByteReader& r, M& m) { m.accumulatedTorque = r.u16("accumulated torque") / 32.0; }},
    {WheelPresent, [](ByteReader& r, M& m) { m.wheel = readWheelRevolutions(r); }},
    {CrankPresent, [](ByteReader& r, M& m) { m.crank = readCrankRevolutions(r); }},
    {ForcePresent, [](ByteReader& r, M& m) { m.extremeForce = readPair(r, "extreme forces"); }},
    {TorqueMagnitudesPresent,
     [](ByteReader& r, M& m) { m.extremeTorque = readPair(r, "extreme torques"); }},
    // Two 12-bit angles in three bytes, the maximum in the low bits.
    {AnglesPresent,
     [](ByteReader& r, M& m) {
         // 0x0B410E gives a maximum of 0x10E, 270 degrees, and a minimum of 0x0B4, 180; 12 bits
         // fit a signed 16-bit value without turning negative.
         const std::uint32_t packed = r.u24("extreme angles");
         m.extremeAngles = ForcePair{static_cast<std::int16_t>(packed & 0xFFF),
                                     static_cast<std::int16_t>(packed >> 12)};
     }},
    {TopDeadSpotPresent, [](ByteReader& r, M& m) { m.topDeadSpot = r.u16("top dead spot angle"); }},
    {BottomDeadSpotPresent,
     [](ByteReader& r, M& m) { m.bottomDeadSpot = r.u16("bottom dead spot angle"); }},
    {EnergyPresent, [](ByteReader& r, M& m) { m.accumulatedEnergy = r.u16("accumulated energy"); }},
};

}  // namespace

Decoded<CyclingPowerMeasurement> decodeCyclingPowerMeasurement(ByteView value) {
    ByteReader r(value);
    const std::uint16_t flags = r.u16("flags");
    M m;
    m.power = r.s16("instantaneous power");
    m.balanceIsLeft = flags & BalanceReferenceLeft;
    m.torqueFromCrank = flags & TorqueSourceCrank;
    m.offsetCompensation = flags & OffsetCompensation;
    for (const Field& f : fields) {
        if (flags & f.flag) f.read(r, m);
    }
    // No pedal gives more than all of it: the power stands, the balance is none.
    if (m.pedalBalance && *m.pedalBalance > 100) m.pedalBalance.reset();
    return r.result(m);
}

Bytes encodeOffsetCompensationRequest() {
    return {cpsStartOffsetCompensation};
}

Decoded<CpsControlResponse> decodeCpsControlResponse(ByteView value) {
    ByteReader r(value);
    const std::uint8_t code = r.u8("response code");
    // Judged only while the reader is ok, so a value without this byte is left to result() and not
    // called a wrong code.
    if (r.ok() && code != 0x20) return DecodeError{"not a response"};
    CpsControlResponse response;
    response.requestOpCode = r.u8("request op code");
    const std::uint8_t result = r.u8("result code");
    // Outside 1..4 the cast below would give a CpsResult without a name.
    if (r.ok() && (result < 0x01 || result > 0x04)) return DecodeError{"unknown result code"};
    response.result = static_cast<CpsResult>(result);
    // Only a successful compensation is read further; other responses leave the offset empty.
    if (response.requestOpCode == cpsStartOffsetCompensation &&
        response.result == CpsResult::Success)
        response.offset = r.s16("offset compensation value");
    return r.result(response);
}

}  // namespace sw::ble
