/*
 * Checks decodeIndoorBikeData in two ways. A table with one entry per flag bit goes to
 * checkEveryCombination, to show that a field is found whichever others stand before it; a few
 * whole records written by hand cover typical, split and truncated values.
 */
#include "host/ble/indoorbikedata.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

using D = IndoorBikeData;

TEST(IndoorBikeData, EveryCombinationOfFieldsInItsPlace) {
    // An entry holds the flag bit, the field's bytes, the numbers expected and a getter. Bytes are
    // low byte first and scaled: C4 09 is 2500, so 25 km/h, and F6 FF is the signed -10.
    const std::vector<OptionalField<D>> fields = {
        // Bit 0 is "more data": the speed is there when it is clear.
        {1 << 0, hex("C4 09"), {25}, [](const D& d) { return asList(d.speed); }, true},
        {1 << 1, hex("10 27"), {100}, [](const D& d) { return asList(d.averageSpeed); }},
        {1 << 2, hex("B5 00"), {90.5}, [](const D& d) { return asList(d.cadence); }},
        {1 << 3, hex("A5 00"), {82.5}, [](const D& d) { return asList(d.averageCadence); }},
        {1 << 4, hex("40 E2 01"), {123456}, [](const D& d) { return asList(d.totalDistance); }},
        {1 << 5, hex("F6 FF"), {-10}, [](const D& d) { return asList(d.resistanceLevel); }},
        {1 << 6, hex("FA 00"), {250}, [](const D& d) { return asList(d.power); }},
        {1 << 7, hex("38 FF"), {-200}, [](const D& d) { return asList(d.averagePower); }},
        {1 << 8,
         hex("2C 01 58 02 0A"),
         {300, 600, 10},
         [](const D& d) -> std::optional<std::vector<double>> {
             // One flag covers all three energy numbers, so they are present or missing together.
             if (!d.energy) return std::nullopt;
             return std::vector<double>{double(d.energy->total), double(d.energy->perHour),
                                        double(d.energy->perMinute)};
         }},
        {1 << 9, hex("8C"), {140}, [](const D& d) { return asList(d.heartRate); }},
        {1 << 10, hex("2D"), {4.5}, [](const D& d) { return asList(d.metabolicEquivalent); }},
        {1 << 11, hex("10 0E"), {3600}, [](const D& d) { return asList(d.elapsedTime); }},
        {1 << 12, hex("2C 01"), {300}, [](const D& d) { return asList(d.remainingTime); }},
    };
    checkEveryCombination<D>(2, {}, fields, decodeIndoorBikeData);
}

TEST(IndoorBikeData, HandMadeValues) {
    // A typical trainer: speed 32.15 km/h, cadence 88 rpm, 215 W.
    const auto typical = decodeIndoorBikeData(hex("44 00 8F 0C B0 00 D7 00"));
    // Flags 0x0044 set bits 2 and 6, and the clear bit 0 adds the speed: 0x0C8F is 3215, or 32.15.
    ASSERT_TRUE(typical) << typical.error();
    EXPECT_DOUBLE_EQ(*typical->speed, 32.15);
    EXPECT_DOUBLE_EQ(*typical->cadence, 88);
    EXPECT_EQ(typical->power, 215);

    // The first part of a split record: no speed, only what follows the flags.
    const auto part = decodeIndoorBikeData(hex("41 00 D7 00"));
    ASSERT_TRUE(part) << part.error();
    EXPECT_FALSE(part->speed);
    EXPECT_EQ(part->power, 215);

    // No bytes, half the flags, half a speed, and a power short of its last byte.
    for (const char* bytes : {"", "00", "00 00 C4", "44 00 8F 0C B0 00 D7"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(decodeIndoorBikeData(hex(bytes)));
    }
}

}  // namespace
}  // namespace sw::ble
