/*
 * Checks the decoding of cycling power measurements and of control point responses from hex bytes.
 * One table of optional fields goes through checkEveryCombination, which tests their places and
 * widths in every subset. The hand-made values cover what that walk does not compare, such as the
 * power itself, the booleans taken from flags, and trailing bytes. Malformed measurements must
 * also name the part that is cut short.
 */
#include "host/ble/cyclingpower.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

using M = CyclingPowerMeasurement;

// Lists the maximum before the minimum, the order the `expected` values use; an absent pair stays
// nullopt, so that it differs from a pair of zeros.
std::optional<std::vector<double>> forces(const std::optional<ForcePair>& p) {
    if (!p) return std::nullopt;
    return std::vector<double>{double(p->maximum), double(p->minimum)};
}

// Ten fields make 1024 subsets. The table has to follow the order of the bytes in the value,
// because the helper appends the fields as listed; one read at a wrong width then shifts those
// after it.
TEST(CyclingPowerMeasurement, EveryCombinationOfOptionalFieldsInItsPlace) {
    // Expected numbers are the scaled ones: 65 is 101 halves of a percent, 50.5, and 48 01 is 328
    // / 32 = 10.25.
    const std::vector<OptionalField<M>> fields = {
        {1 << 0, hex("65"), {50.5}, [](const M& m) { return asList(m.pedalBalance); }},
        {1 << 2, hex("48 01"), {10.25}, [](const M& m) { return asList(m.accumulatedTorque); }},
        {1 << 4,
         hex("78 56 34 12 FF FF"),
         {0x12345678, 65535},
         [](const M& m) -> std::optional<std::vector<double>> {
             // An absent wheel must be reported as nullopt before its members are read.
             if (!m.wheel) return std::nullopt;
             return std::vector<double>{double(m.wheel->cumulative),
                                        double(m.wheel->lastEventTime)};
         }},
        {1 << 5,
         hex("34 12 00 80"),
         {0x1234, 0x8000},
         [](const M& m) -> std::optional<std::vector<double>> {
             // The event time 00 80 must come back as 32768, so the sixteen bits are read
             // unsigned.
             if (!m.crank) return std::nullopt;
             return std::vector<double>{double(m.crank->cumulative),
                                        double(m.crank->lastEventTime)};
         }},
        {1 << 6, hex("10 00 F0 FF"), {16, -16}, [](const M& m) { return forces(m.extremeForce); }},
        {1 << 7, hex("20 00 E0 FF"), {32, -32}, [](const M& m) { return forces(m.extremeTorque); }},
        // Maximum 0x123 in the low twelve bits, minimum 0x456 above.
        {1 << 8,
         hex("23 61 45"),
         {0x123, 0x456},
         [](const M& m) { return forces(m.extremeAngles); }},
        {1 << 9, hex("5A 00"), {90}, [](const M& m) { return asList(m.topDeadSpot); }},
        {1 << 10, hex("0E 01"), {270}, [](const M& m) { return asList(m.bottomDeadSpot); }},
        {1 << 11, hex("E8 03"), {1000}, [](const M& m) { return asList(m.accumulatedEnergy); }},
    };
    // Two flag bytes, then the power 2C 01 (300 W), which each value carries. With the crank field
    // alone the value is 20 00 2C 01 34 12 00 80.
    checkEveryCombination<M>(2, hex("2C 01"), fields, decodeCyclingPowerMeasurement);
}

TEST(CyclingPowerMeasurement, HandMadeValues) {
    struct Case {
        const char* label;
        const char* bytes;
        int power;
        // Sent in half percents: 68 is 104 halves, 52 %, and C8 is exactly 100 %. FF would be
        // 127.5 %, so the balance is dropped while the power is kept.
        std::optional<double> balance;
        // Follows flag bit 1 even when no balance is sent, as flags 02 show.
        bool balanceIsLeft;
        // Flag bit 3; 0C sets it together with bit 2, which announces the torque.
        bool torqueFromCrank;
        // Flag bit 12: the flags 00 10 are 0x1000.
        bool offsetCompensation;
    };
    const Case cases[] = {
        {"power only", "00 00 FA 00", 250, std::nullopt, false, false, false},
        {"negative power", "00 00 38 FF", -200, std::nullopt, false, false, false},
        {"balance of the left pedal", "03 00 2C 01 68", 300, 52, true, false, false},
        {"balance of an unknown pedal", "01 00 2C 01 68", 300, 52, false, false, false},
        {"reference bit without a balance", "02 00 2C 01", 300, std::nullopt, true, false, false},
        {"crank-based torque", "0C 00 2C 01 40 00", 300, std::nullopt, false, true, false},
        {"offset compensation under way", "00 10 00 00", 0, std::nullopt, false, false, true},
        {"a full 100 % balance", "01 00 00 00 C8", 0, 100, false, false, false},
        {"a balance above 100 %: the power without it", "01 00 C8 00 FF", 200, std::nullopt, false,
         false, false},
        {"unknown trailing bytes", "00 00 FA 00 99", 250, std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto m = decodeCyclingPowerMeasurement(hex(c.bytes));
        ASSERT_TRUE(m) << m.error();
        EXPECT_EQ(m->power, c.power);
        EXPECT_EQ(m->pedalBalance, c.balance);
        EXPECT_EQ(m->balanceIsLeft, c.balanceIsLeft);
        EXPECT_EQ(m->torqueFromCrank, c.torqueFromCrank);
        EXPECT_EQ(m->offsetCompensation, c.offsetCompensation);
    }
}

TEST(CyclingPowerMeasurement, MalformedValuesAreRefusedWithAReason) {
    struct Case {
        const char* bytes;
        // Text the error must contain. Flags 30 announce both wheel and crank data, but the wheel
        // comes first and is a byte short, so it is the one named.
        const char* reason;
    };
    const Case cases[] = {
        {"", "flags"},
        {"00", "flags"},
        {"00 00 FA", "instantaneous power"},
        {"20 00 C8 00 0A 00 00", "crank revolution data"},
        {"30 00 C8 00 01 00 00 00 00", "wheel revolution data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto m = decodeCyclingPowerMeasurement(hex(c.bytes));
        ASSERT_FALSE(m);
        EXPECT_NE(m.error().find(c.reason), std::string::npos) << m.error();
    }
}

TEST(CyclingPowerControlPoint, OffsetCompensation) {
    EXPECT_EQ(encodeOffsetCompensationRequest(), hex("0C"));

    struct Case {
        const char* bytes;
        std::optional<CpsResult> result;  // nullopt: refused
        // Signed, low byte first: F4 FF is 0xFFF4, or -12. The failure results are accepted
        // without an offset.
        std::optional<int> offset;
    };
    // Besides the success without an offset, the refused rows have an unknown result 05, a first
    // byte other than 20, and no result byte.
    const Case cases[] = {
        {"20 0C 01 F4 FF", CpsResult::Success, -12},
        {"20 0C 04", CpsResult::OperationFailed, std::nullopt},
        {"20 0C 02", CpsResult::OpCodeNotSupported, std::nullopt},
        {"20 0C 01", std::nullopt, std::nullopt},  // success without its offset
        {"20 0C 05", std::nullopt, std::nullopt},
        {"21 0C 01 00 00", std::nullopt, std::nullopt},
        {"20 0C", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto r = decodeCpsControlResponse(hex(c.bytes));
        ASSERT_EQ(bool(r), c.result.has_value()) << r.error();
        // An expected refusal ends here, as neither `r` nor `c.result` has a value to read.
        if (!r) continue;
        EXPECT_EQ(r->requestOpCode, cpsStartOffsetCompensation);
        EXPECT_EQ(r->result, *c.result);
        EXPECT_EQ(r->offset, c.offset);
    }
}

}  // namespace
}  // namespace sw::ble
