/*
 * Raw characteristic values, written as hex text, go through a SensorFeed made for one device
 * type, and the bridge events and error text that come back are compared. A feed shares a
 * TrainerStream and keeps counters between calls, so the tests with several values send them in
 * order to one feed. Times and the wheel circumference in mm are passed in by the caller, which
 * keeps the results exact.
 */
#include "host/bluetooth/sensorfeed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hostevents.h"
#include "host/ble/blebytes.h"
#include "host/bluetooth/devicetype.h"

namespace sw::ble {
namespace {

// The second case shows the precedence: 0x1826 next to 0x1818 makes the device "t", although
// 0x1818 alone makes it "b". Battery and device information services decide nothing, so they give
// the empty type, as an empty list does.
TEST(DeviceType, ByTheAdvertisedProfile) {
    const struct {
        std::vector<std::uint16_t> services;
        const char* type;
    } cases[] = {
        {{0x1818}, "b"}, {{0x1826, 0x1818}, "t"}, {{0x180D}, "h"},
        {{0x1816}, "c"}, {{0x180F, 0x180A}, ""},  {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(deviceType(c.services), c.type);
}

// Power 200 W (C8 00), balance byte 104 (52 %), crank 10 turns at 1024 ticks, then 11 at 1706
// ticks: one turn in 682/1024 s is 90.09 rpm.
TEST(SensorFeed, PowerMeterSampleMindsTheBalanceReference) {
    // The flags 23 and 21 differ in bit 1, which says whether the balance reference is known. With
    // it, 104 half percents become 52; without it the same byte is ignored and the balance is
    // reported as 50.
    const struct {
        const char* label;
        const char* first;
        const char* second;
        const char* wantFirst;  // no cadence before a second crank event; the host's clock
        const char* wantSecond;
    } cases[] = {
        {"left reference", "23 00 C8 00 68 0A 00 00 04", "23 00 C8 00 68 0B 00 AA 06",
         "200,52,0,10", "200,52,90.087976539589,10.7"},
        {"unknown reference: even", "21 00 C8 00 68 0A 00 00 04", "21 00 C8 00 68 0B 00 AA 06",
         "200,50,0,10", "200,50,90.087976539589,10.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new stream and feed for each case, since a crank base left from the case before would
        // give the first sample a cadence other than 0.
        TrainerStream trainer;
        SensorFeed feed("b", trainer);
        EXPECT_EQ(feed.value(0x2A63, hex(c.first), 10, 2096).events,
                  (std::vector<BridgeEvent>{{"msg", c.wantFirst}}));
        EXPECT_EQ(feed.value(0x2A63, hex(c.second), 10.7, 2096).events,
                  (std::vector<BridgeEvent>{{"msg", c.wantSecond}}));
    }
}

TEST(SensorFeed, TrainerSpeedComesBackThroughTheAppsFormula) {
    TrainerStream trainer;
    SensorFeed feed("t", trainer);
    const double circumference = 2096;
    double lastRevs = 0, lastTime = 0;
    // The first pass measures from zero revolutions and zero time, so even the first sample has to
    // carry a usable difference.
    for (int i = 0; i < 3; ++i) {
        // More data clear, speed 30.55 km/h (0B EF), cadence 86 rpm (AC 00), power 180 W.
        const FeedResult r = feed.value(0x2AD2, hex("44 00 EF 0B AC 00 B4 00"), i, circumference);
        ASSERT_EQ(r.events.size(), 2u);
        // Cadence travels in half turns a minute: AC is 172, so 86 rpm.
        EXPECT_EQ(r.events[1], (BridgeEvent{"otherRpm", "86"}));
        const auto sample = TrainerSample::decode(r.events[0].kt);
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->power, 180);
        double dt = sample->eventTime - lastTime;
        // The event time is a 16-bit counter, so a negative difference means it passed 65535 once.
        if (dt < 0) dt += 65536;
        // 2048 ticks make a second; mm a second divided by 1e6 and multiplied by 3600 are km/h.
        const double speed =
            2048 * circumference * (sample->revolutions - lastRevs) / dt / 1e6 * 3600;
        // 0B EF is 3055, or 30.55 km/h, and cut to tenths that is 305; a made-up counter rounded
        // the wrong way could show 304.
        EXPECT_EQ(std::floor(speed * 10), 305) << speed;
        lastRevs = sample->revolutions;
        lastTime = sample->eventTime;
    }
}

TEST(SensorFeed, WhatEachDeviceGives) {
    const struct {
        const char* label;
        const char* type;
        std::uint16_t characteristic;
        const char* value;
        std::vector<BridgeEvent> want;
    } cases[] = {
        {"strap heart rate", "h", 0x2A37, "16 7D 00 02", {{"HR", "125"}}},
        {"power meter battery", "b", 0x2A19, "57", {{"battery", "87"}}},
        {"strap battery: no icon of its own", "h", 0x2A19, "40", {}},
        {"trainer cycling power without wheel data", "t", 0x2A63, "00 00 C8 00", {}},
        {"trainer cycling power wheel data: the first is the base of the next",
         "t",
         0x2A63,
         "10 00 C8 00 64 00 00 00 00 08",
         {}},
        {"power meter wheel data: only the power sample",
         "b",
         0x2A63,
         "10 00 C8 00 64 00 00 00 00 08",
         {{"msg", "200,50,0,1"}}},
        {"speed and cadence sensor: nothing", "c", 0x2A5B, "02 0A 00 00 04", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TrainerStream trainer;
        SensorFeed feed(c.type, trainer);
        const FeedResult r = feed.value(c.characteristic, hex(c.value), 1, 2096);
        EXPECT_EQ(r.events, c.want);
        // A value that yields no event is still a valid one, so it must not leave a reason behind.
        EXPECT_EQ(r.error, "");
    }
}

// The flags promise more than the bytes hold: "01 7D" announces a 16-bit heart rate but has one
// byte of it, and the battery value has no byte at all.
TEST(SensorFeed, MalformedValuesGiveAReasonAndNoEvent) {
    const struct {
        const char* type;
        std::uint16_t characteristic;
        const char* value;
    } cases[] = {
        {"b", 0x2A63, "23 00 C8"},
        {"h", 0x2A37, "01 7D"},
        {"t", 0x2AD2, "44 00 EF"},
        {"b", 0x2A19, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TrainerStream trainer;
        SensorFeed feed(c.type, trainer);
        const FeedResult r = feed.value(c.characteristic, hex(c.value), 1, 2096);
        EXPECT_TRUE(r.events.empty());
        EXPECT_NE(r.error, "");
    }
}

}  // namespace
}  // namespace sw::ble
