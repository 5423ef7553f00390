/*
 * Checks the decoding of wheel and crank revolution data, together, alone, absent and cut short.
 */
#include "host/ble/cscmeasurement.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

TEST(CscMeasurement, WheelAndCrankData) {
    // Flags 03 announce wheel, then crank data, low byte first: 00 04 is 1024 and 00 08 is 2048.
    const auto both = decodeCscMeasurement(hex("03 0A 00 00 00 00 04 05 00 00 08"));
    ASSERT_TRUE(both) << both.error();
    EXPECT_EQ(both->wheel->cumulative, 10u);
    EXPECT_EQ(both->wheel->lastEventTime, 1024);
    EXPECT_EQ(both->crank->cumulative, 5);
    EXPECT_EQ(both->crank->lastEventTime, 2048);

    const auto crankOnly = decodeCscMeasurement(hex("02 05 00 00 08"));
    ASSERT_TRUE(crankOnly) << crankOnly.error();
    EXPECT_FALSE(crankOnly->wheel);
    EXPECT_EQ(crankOnly->crank->cumulative, 5);

    const auto none = decodeCscMeasurement(hex("00"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->wheel || none->crank);

    // In order: no flags, wheel data a byte short, crank data a byte short, and whole wheel data
    // without the announced crank data.
    for (const char* bytes : {"", "01 0A 00 00 00 00", "02 05 00 00", "03 0A 00 00 00 00 04"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(decodeCscMeasurement(hex(bytes)));
    }
}

}  // namespace
}  // namespace sw::ble
