/*
 * Checks two decoders: a battery level that must lie within 0 to 100, and text that must be valid
 * UTF-8 up to its first zero byte.
 */
#include "host/ble/deviceinfo.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

// 65 is 101 and refused, while 2D 00 gives 45, so a byte after the level is ignored.
TEST(BatteryLevel, PercentZeroToHundred) {
    EXPECT_EQ(*decodeBatteryLevel(hex("64")), 100);
    EXPECT_EQ(*decodeBatteryLevel(hex("00")), 0);
    EXPECT_EQ(*decodeBatteryLevel(hex("2D 00")), 45);
    EXPECT_FALSE(decodeBatteryLevel(hex("65")));
    EXPECT_FALSE(decodeBatteryLevel(hex("FF")));
    EXPECT_FALSE(decodeBatteryLevel(hex("")));
}

TEST(GattText, Utf8UpToTheFirstZeroWithoutControlCharacters) {
    struct Case {
        const char* bytes;
        // nullopt means refused, unlike the empty string, which is the valid result of an empty
        // value.
        std::optional<std::string> text;
    };
    // The cut at the zero comes before validation: 41 00 FF FF gives "A", although FF alone is
    // refused.
    const Case cases[] = {
        {"31 2E 32 2E 33", "1.2.3"},
        {"43 72 61 6E 6B 00 00 00", "Crank"},
        {"41 00 FF FF", "A"},  // what follows the zero is buffer filling
        {"", ""},
        {"43 61 66 C3 A9", "Caf\xC3\xA9"},
        {"F0 9F 9A B2", "\xF0\x9F\x9A\xB2"},
        {"4F 72 76 0A 61 6E 65 0D", "Orvane"},  // control characters left out
        {"09 31 2E 30 7F 1B", "1.0"},
        {"43 C3", std::nullopt},     // cut inside a character
        {"C0 80", std::nullopt},     // overlong
        {"ED A0 80", std::nullopt},  // a surrogate
        {"F4 90 80 80", std::nullopt},
        {"80 41", std::nullopt},
        {"FF", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto t = decodeGattText(hex(c.bytes));
        ASSERT_EQ(bool(t), c.text.has_value());
        if (t) {
            EXPECT_EQ(*t, *c.text);
        }
    }
}

}  // namespace
}  // namespace sw::ble
