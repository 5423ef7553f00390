#include "host/ble/revolutionrate.h"

#include <gtest/gtest.h>

#include <vector>

namespace sw::ble {
namespace {

struct Step {
    std::uint32_t count;
    std::uint16_t eventTime;
    double now;
    std::optional<double> rpm;
};

void play(RevolutionRate& rate, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message()
                     << "count " << s.count << " time " << s.eventTime << " at " << s.now);
        const auto got = rate.update(s.count, s.eventTime, s.now);
        ASSERT_EQ(got.has_value(), s.rpm.has_value());
        if (got) {
            EXPECT_NEAR(*got, *s.rpm, 1e-9);
        }
    }
}

TEST(RevolutionRate, CadenceFromCrankData) {
    RevolutionRate cadence(crankCounter, 3, 250);
    play(cadence, {
                      {0, 0, 0, std::nullopt},         // nothing to compare with yet
                      {1, 1024, 1, 60},                // one turn in 1 s
                      {3, 2048, 2, 120},               // two in 1 s
                      {3, 2048, 2.5, 120},             // the same event again
                      {3, 2048, 4.9, 120},             // still within 3 s of it
                      {3, 2048, 5.0, 0},               // the crank has stopped
                      {4, 8192, 6, 10},                // one turn in 6 s
                      {65535, 8704, 7, std::nullopt},  // a jump no rider turns
                      {1, 9728, 8, 120},               // from there: 2 turns in 1 s
                      {2, 10752, 9, 60},
                  });
}

TEST(RevolutionRate, BothCountersWrap) {
    RevolutionRate cadence(crankCounter, 3, 250);
    play(cadence, {
                      {65535, 65024, 0, std::nullopt},
                      {1, 512, 1, 120},  // 2 turns, 1024 ticks across both wraps
                  });
    EXPECT_DOUBLE_EQ(cadence.elapsedSeconds(), 1.0);

    RevolutionRate wheel(cpsWheelCounter, 3, 2000);
    play(wheel, {
                    {0xFFFFFFFF, 65000, 0, std::nullopt},
                    {2, 200, 0.4, 3 * 60 * 2048.0 / 736},
                });
    EXPECT_NEAR(wheelSpeedKmh(3 * 60 * 2048.0 / 736, 2096), 62.99, 0.005);
}

TEST(RevolutionRate, ElapsedTimeAndReset) {
    RevolutionRate cadence(crankCounter, 3, 250);
    cadence.update(0, 60000, 0);
    cadence.update(1, 61024, 1);
    cadence.update(2, 512, 2);  // across the wrap: 4512 + 512 ticks
    EXPECT_DOUBLE_EQ(cadence.elapsedSeconds(), (1024 + 5024) / 1024.0);
    cadence.reset();
    EXPECT_DOUBLE_EQ(cadence.elapsedSeconds(), 0);
    EXPECT_FALSE(cadence.update(3, 1536, 3));
}

TEST(RevolutionRate, CscWheelTicksInMilliseconds) {
    RevolutionRate wheel(cscWheelCounter, 3, 2000);
    play(wheel, {{100, 0, 0, std::nullopt}, {104, 1024, 1, 240}});
    EXPECT_NEAR(wheelSpeedKmh(240, 2096), 30.18, 0.005);
}

}  // namespace
}  // namespace sw::ble
