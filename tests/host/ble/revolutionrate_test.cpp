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

    RevolutionRate wheel(cpsWheelCounter, 3, 2000);
    play(wheel, {
                    {0xFFFFFFFF, 65000, 0, std::nullopt},
                    {2, 200, 0.4, 3 * 60 * 2048.0 / 736},
                });
    EXPECT_NEAR(wheelSpeedKmh(3 * 60 * 2048.0 / 736, 2096), 62.99, 0.005);
}

// Whatever the counters did meanwhile, the host's clock tells a gap or a restarted sensor: the
// sample after it is a new base with no rate, the next one has the rate again.
TEST(RevolutionRate, StartsAgainFromANewBase) {
    const std::uint16_t after65s = (1024 + 66 * 1024) % 65536;
    const std::uint16_t after100s = (1024 + 100 * 1024) % 65536;
    const struct {
        const char* label;
        std::vector<Step> steps;
    } cases[] = {
        {"65 s at a standstill, then pedalling once a second",
         {{0, 0, 0, std::nullopt},
          {1, 1024, 1, 60},
          {1, 1024, 30, 0},
          {1, 1024, 66, 0},
          {2, after65s, 67, std::nullopt},  // not 60 rpm: 66 s went by, the time wrapped
          {3, static_cast<std::uint16_t>(after65s + 1024), 68, 60}}},
        {"a 100 s dropout at 60 rpm",
         {{0, 0, 0, std::nullopt},
          {1, 1024, 1, 60},
          {101, after100s, 101, std::nullopt},  // not 167 rpm
          {102, static_cast<std::uint16_t>(after100s + 1024), 102, 60}}},
        {"switched off and on: the count goes back",
         {{1000, 5000, 0, std::nullopt},
          {1002, 6024, 1, 120},
          {3, 1024, 2, std::nullopt},
          {5, 2048, 3, 120}}},
        {"the event time goes back: further on than the clock",
         {{10, 30000, 0, std::nullopt},
          {11, 31024, 1, 60},
          {12, 1000, 2, std::nullopt},
          {13, 2024, 3, 60}}},
        {"a count that moved without a new event time",
         {{10, 1024, 0, std::nullopt},
          {11, 2048, 1, 60},
          {12, 2048, 2, std::nullopt},
          {13, 3072, 3, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RevolutionRate cadence(crankCounter, 3, 250);
        play(cadence, c.steps);
    }
}

TEST(RevolutionRate, CscWheelTicksInMilliseconds) {
    RevolutionRate wheel(cscWheelCounter, 3, 2000);
    play(wheel, {{100, 0, 0, std::nullopt}, {104, 1024, 1, 240}});
    EXPECT_NEAR(wheelSpeedKmh(240, 2096), 30.18, 0.005);
}

}  // namespace
}  // namespace sw::ble
