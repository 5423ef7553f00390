#include "host/ble/wheelsynthesis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sw::ble {
namespace {

// The app's trainer speed, as it computes it from two successive "training" samples: the event
// time wraps at 65536, the revolutions do not, and the result is cut down to a multiple of 0.1.
double appSpeed(WheelSample previous, WheelSample now, double circumference) {
    double dt = double(now.eventTime) - previous.eventTime;
    if (dt < 0) dt += 65536;
    const double dn = double(now.revolutions) - previous.revolutions;
    const double speed = dt == 0 ? 0 : 2048 * circumference * dn / dt / 1000000 * 3600;
    return speed - std::fmod(speed, 0.1);
}

TEST(WheelSynthesis, TheAppsFormulaGivesTheTrainersSpeedBack) {
    const double speeds[] = {0.1, 0.5, 1.0, 5.55, 15.09, 29.99, 30.0, 30.1, 45.01, 99.99, 655.35};
    const double circumferences[] = {2096, 2200, 1200, 2500};
    const double intervals[] = {0.25, 1.0, 2.5};
    for (double circumference : circumferences) {
        for (double interval : intervals) {
            for (double speed : speeds) {
                SCOPED_TRACE(testing::Message() << speed << " km/h, " << circumference
                                                << " mm, every " << interval << " s");
                const double shown = std::floor(speed * 10 + 1e-6) / 10;
                // Too slow for one turn in 65535 ticks: stands still (checked below).
                if ((shown + 0.05) * 65535 < circumference * 2048 * 3600 / 1e6) continue;
                WheelSynthesis synthesis;
                WheelSample previous;  // the app starts from 0, 0
                // Enough samples for the event time to wrap at least once.
                for (int i = 0; i < 80; ++i) {
                    const WheelSample now = synthesis.next(speed, circumference, interval);
                    ASSERT_NEAR(appSpeed(previous, now, circumference), shown, 1e-9)
                        << "sample " << i;
                    previous = now;
                }
            }
        }
    }
}

TEST(WheelSynthesis, RevolutionsFollowTheDistanceRidden) {
    WheelSynthesis synthesis;
    WheelSample last;
    for (int i = 0; i < 600; ++i) last = synthesis.next(30, 2096, 1);
    // Ten minutes at 30 km/h: 5 km, or 2385.5 turns of 2096 mm.
    EXPECT_NEAR(last.revolutions, 5e6 / 2096, 1);
}

TEST(WheelSynthesis, StandstillAndNonsenseKeepTheCounters) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    WheelSynthesis synthesis;
    const WheelSample moving = synthesis.next(20, 2096, 1);
    ASSERT_GT(moving.revolutions, 0u);
    struct Case {
        double speed, circumference, interval;
    };
    const Case cases[] = {
        {0, 2096, 1},
        {0.09, 2096, 1},
        {0.1, 2096, 1},  // under one turn in 65535 ticks
        {-5, 2096, 1},
        {nan, 2096, 1},
        {20, 0, 1},
        {20, nan, 1},
        // Too small a wheel, too high a speed: more turns than a count should take.
        {20, 1e-6, 1},
        {20, 1e-300, 1},
        {1e300, 2096, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " km/h, " << c.circumference << " mm");
        const WheelSample now = synthesis.next(c.speed, c.circumference, c.interval);
        EXPECT_EQ(now.revolutions, moving.revolutions);
        EXPECT_EQ(now.eventTime, moving.eventTime);
        EXPECT_EQ(appSpeed(moving, now, 2096), 0);
    }
    // A bad interval still gives the speed, from at least one turn.
    const WheelSample next = synthesis.next(20, 2096, nan);
    EXPECT_NEAR(appSpeed(moving, next, 2096), 20, 1e-9);
}

}  // namespace
}  // namespace sw::ble
