#include "host/wheelsensor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sw {
namespace {

// 36 km/h on a 2000 mm wheel: five revolutions a second, one every 409.6 ticks of 1/2048 s.
TEST(WheelSensor, CountsWholeRevolutionsAndTheTimeOfTheLast) {
    WheelSensor w;
    w.advance(0.25, 10, 2000);
    EXPECT_EQ(w.revolutions(), 1);
    EXPECT_EQ(w.eventTime(), 409);  // 0.2 s, brought down to whole ticks
    w.advance(0.25, 10, 2000);
    EXPECT_EQ(w.revolutions(), 2);
    EXPECT_EQ(w.eventTime(), 819);
    w.advance(0.5, 0, 2000);
    EXPECT_EQ(w.revolutions(), 2) << "a standing wheel counts nothing";
    EXPECT_EQ(w.eventTime(), 819);
}

TEST(WheelSensor, EventTimeWrapsAt65536) {
    WheelSensor w;
    double previous = 0;
    int wraps = 0;
    for (int i = 0; i < 4 * 100; ++i) {  // 100 s, three times past 65536 / 2048 = 32 s
        w.advance(0.25, 8, 2096);
        const double now = w.eventTime();
        if (now < previous) {
            ++wraps;
            // The app's elapsed time across the wrap: a quarter second, give or take a revolution.
            const double dt = now - previous + 65536;
            EXPECT_LT(dt, 2048 * 0.6);
        }
        previous = now;
    }
    EXPECT_EQ(wraps, 3);
}

}  // namespace
}  // namespace sw
