/*
 * Checks the decoding of the trainer's status notifications and of its feature bits. A status
 * value starts with a code that decides which parameter follows, so the tests look at the code and
 * then at the matching optional member. Malformed values must be refused with an error text that
 * is not empty.
 */
#include "host/ble/ftmsstatus.h"

#include "host/ble/ftmsfeature.h"

#include "blebytes.h"

#include <gtest/gtest.h>

namespace sw::ble {
namespace {

TEST(FtmsStatus, Values) {
    const auto power = decodeFtmsStatus(hex("08 FA 00"));
    ASSERT_TRUE(power) << power.error();
    EXPECT_EQ(power->code, FtmsStatusCode::TargetPowerChanged);
    EXPECT_EQ(power->power->watts, 250);

    const auto level = decodeFtmsStatus(hex("07 32"));
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->resistance->level, 50);

    // Wind speed and grade take two bytes, low byte first, and the other two take one: D9 0A is
    // 2777, 26 02 is 550, 28 is 40 and 33 is 51. The numbers stay raw, without scaling.
    const auto sim = decodeFtmsStatus(hex("12 D9 0A 26 02 28 33"));
    ASSERT_TRUE(sim) << sim.error();
    EXPECT_EQ(sim->simulation->windSpeed, 2777);
    EXPECT_EQ(sim->simulation->grade, 550);
    EXPECT_EQ(sim->simulation->rollingResistance, 40);
    EXPECT_EQ(sim->simulation->windResistance, 51);

    struct Case {
        const char* bytes;
        FtmsStatusCode code;
        // Expected for code 14 alone; the other codes here must leave it empty.
        std::optional<SpinDownState> spinDown;
    };
    const Case cases[] = {
        {"14 01", FtmsStatusCode::SpinDownStatus, SpinDownState::Requested},
        {"14 02", FtmsStatusCode::SpinDownStatus, SpinDownState::Success},
        {"14 03", FtmsStatusCode::SpinDownStatus, SpinDownState::Error},
        {"14 04", FtmsStatusCode::SpinDownStatus, SpinDownState::StopPedaling},
        {"FF", FtmsStatusCode::ControlPermissionLost, std::nullopt},
        {"02 02", FtmsStatusCode::StoppedOrPaused, std::nullopt},
        {"0D 01 02 03", FtmsStatusCode::TargetedDistanceChanged, std::nullopt},
        {"04 00", FtmsStatusCode::StartedOrResumed, std::nullopt},  // a longer parameter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto s = decodeFtmsStatus(hex(c.bytes));
        ASSERT_TRUE(s) << s.error();
        EXPECT_EQ(s->code, c.code);
        EXPECT_EQ(s->spinDown, c.spinDown);
    }
}

// The parameters of 08 and 0D are a byte short, 14 lacks its state or has one outside 01 to 04,
// and 16 and 00 are not accepted as codes.
TEST(FtmsStatus, MalformedValuesAreRefused) {
    for (const char* bytes : {"", "08 FA", "0D 01 02", "14", "14 05", "14 00", "16", "00"}) {
        SCOPED_TRACE(bytes);
        const auto s = decodeFtmsStatus(hex(bytes));
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.error().empty());
    }
}

// Two 32-bit sets, low byte first: machine features, then target settings. 02 40 is 0x4002, bits 1
// and 14; 0C A0 is 0xA00C, bits 2, 3, 13 and 15.
TEST(FtmsFeatures, WhatTheTrainerSupports) {
    // Cadence and power data; resistance, power, simulation and spin-down targets.
    const auto f = decodeFtmsFeatures(hex("02 40 00 00 0C A0 00 00"));
    ASSERT_TRUE(f) << f.error();
    EXPECT_TRUE(f->has(MachineFeature::Cadence));
    EXPECT_TRUE(f->has(MachineFeature::Power));
    EXPECT_FALSE(f->has(MachineFeature::HeartRate));
    EXPECT_TRUE(f->has(TargetSetting::Resistance));
    EXPECT_TRUE(f->has(TargetSetting::Power));
    EXPECT_TRUE(f->has(TargetSetting::IndoorBikeSimulation));
    EXPECT_TRUE(f->has(TargetSetting::SpinDown));
    EXPECT_FALSE(f->has(TargetSetting::Speed));
    EXPECT_FALSE(f->has(TargetSetting::WheelCircumference));

    // Seven bytes are refused, even though the one left out was zero in the full value.
    EXPECT_FALSE(decodeFtmsFeatures(hex("02 40 00 00 0C A0 00")));
}

}  // namespace
}  // namespace sw::ble
