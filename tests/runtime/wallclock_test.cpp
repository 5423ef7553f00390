#include "runtime/wallclock.h"

#include <gtest/gtest.h>

#include "runtime/runtime.h"

namespace sw {
namespace {

TEST(WallClock, SecondsAreFloored) {
    struct Case {
        double ms;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {0, 0},   {999.9, 0},  {1000, 1},     {1'700'000'000'999.5, 1'700'000'000},
        {-1, -1}, {-1000, -1}, {-1000.5, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        WallClock clock;
        clock.setMs(c.ms);
        EXPECT_DOUBLE_EQ(clock.nowMs(), c.ms);
        EXPECT_EQ(clock.seconds(), c.seconds);
    }
}

TEST(WallClock, FrameStepsDoNotDrift) {
    // An epoch-sized double gains or loses a little on every 1/60 s step; the clock must
    // still cross each second on its sixtieth frame, also after an hour.
    WallClock clock;
    const double start = 1'700'000'000'000.0;
    clock.setMs(start);
    for (int second = 1; second <= 3600; ++second) {
        for (int f = 0; f < 59; ++f) clock.advance(Runtime::kFrameMs);
        ASSERT_EQ(clock.seconds(), 1'700'000'000 + second - 1) << "second " << second;
        clock.advance(Runtime::kFrameMs);
        ASSERT_EQ(clock.seconds(), 1'700'000'000 + second) << "second " << second;
    }
    EXPECT_NEAR(clock.nowMs(), start + 3'600'000, 1e-3);
}

TEST(WallClock, AdvanceCarriesFractionsBothWays) {
    WallClock clock;
    clock.setMs(1000.75);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(clock.nowMs(), 1001.25);
    clock.advance(-1.5);
    EXPECT_DOUBLE_EQ(clock.nowMs(), 999.75);
    EXPECT_EQ(clock.seconds(), 0);
}

}  // namespace
}  // namespace sw
