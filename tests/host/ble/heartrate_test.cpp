/*
 * Checks that decodeHeartRateMeasurement turns the bytes of a heart rate notification into the
 * right fields, and that values cut short give an error with a text instead.
 */
#include "host/ble/heartrate.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

TEST(HeartRateMeasurement, Values) {
    struct Case {
        const char* label;
        const char* bytes;
        int bpm;
        std::optional<bool> contact;
        std::optional<int> energy;
        std::vector<double> rr;
    };
    // The first byte holds the flags and decides what follows, low byte first. In the combined
    // case 1F sets all five: 48 00 is 72 bpm, E8 03 is 1000, and 00 04 is 1024 units of 1/1024 s,
    // or 1.0.
    const Case cases[] = {
        {"8-bit", "00 48", 72, std::nullopt, std::nullopt, {}},
        {"16-bit", "01 48 01", 328, std::nullopt, std::nullopt, {}},
        {"contact detected", "06 48", 72, true, std::nullopt, {}},
        {"contact lost", "04 48", 72, false, std::nullopt, {}},
        {"detected bit without support", "02 48", 72, std::nullopt, std::nullopt, {}},
        {"energy expended", "08 48 10 27", 72, std::nullopt, 10000, {}},
        {"RR intervals", "10 48 00 04 00 02", 72, std::nullopt, std::nullopt, {1.0, 0.5}},
        {"everything, 16-bit", "1F 48 00 E8 03 00 04", 72, true, 1000, {1.0}},
        {"RR flag with none", "10 48", 72, std::nullopt, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto m = decodeHeartRateMeasurement(hex(c.bytes));
        ASSERT_TRUE(m) << m.error();
        EXPECT_EQ(m->bpm, c.bpm);
        EXPECT_EQ(m->contact, c.contact);
        EXPECT_EQ(m->energyExpended, c.energy);
        EXPECT_EQ(m->rrIntervals, c.rr);
    }
}

TEST(HeartRateMeasurement, MalformedValuesAreRefused) {
    // Each value ends before its flags are satisfied: 18 announces energy and RR intervals but
    // brings one byte of energy.
    for (const char* bytes : {"", "00", "01 48", "08 48 10", "10 48 00 04 00", "18 48 10"}) {
        SCOPED_TRACE(bytes);
        const auto m = decodeHeartRateMeasurement(hex(bytes));
        EXPECT_FALSE(m);
        EXPECT_FALSE(m.error().empty());
    }
}

}  // namespace
}  // namespace sw::ble
