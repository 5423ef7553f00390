#include "core/rideclock.h"

#include <gtest/gtest.h>

#include "corefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;

TEST(Watchdog, PowerAndCadenceZeroOnTheFifthAndSixthQuietTick) {
    struct Case {
        int otherRpmAfterTick;  // a trainer cadence arrives after this many ticks
        double cadenceAfterNextTick;
    };
    // The trainer cadence resets its own counter, so only the power-meter counter zeroes it.
    const Case cases[] = {{4, 0}, {5, 0}, {6, 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherRpmAfterTick);
        CoreHarness h;
        h.event("msg", "200,50,90,1");
        h.state.lastOtherRPM_zero = 100;  // keep the trainer counter out of the way
        for (int tick = 1; tick <= c.otherRpmAfterTick; ++tick) {
            rideTick(h.state);
            const bool zeroed = tick >= 5;
            EXPECT_EQ(h.state.livePower, zeroed ? 0 : 200) << "tick " << tick;
            EXPECT_EQ(h.state.liveCadence, zeroed ? 0 : 90) << "tick " << tick;
        }
        h.event("otherRpm", "77");
        h.state.lastOtherRPM_zero = 100;
        rideTick(h.state);
        EXPECT_EQ(h.state.liveCadence, c.cadenceAfterNextTick);
    }
}

TEST(Watchdog, TrainerCadenceCounter) {
    CoreHarness h;
    h.state.lastMsg_zero = 100;
    h.event("otherRpm", "80");
    for (int tick = 1; tick <= 4; ++tick) rideTick(h.state);
    EXPECT_EQ(h.state.liveCadence, 80);
    rideTick(h.state);
    EXPECT_EQ(h.state.liveCadence, 0);
    h.state.liveCadence = 60;
    rideTick(h.state);
    EXPECT_EQ(h.state.liveCadence, 0) << "sixth tick zeroes again";
    h.state.liveCadence = 60;
    rideTick(h.state);
    EXPECT_EQ(h.state.liveCadence, 60);
    EXPECT_EQ(h.state.lastOtherRPM_zero, -2);
}

TEST(Watchdog, SpeedStaysZeroOnceQuiet) {
    CoreHarness h;
    h.event("GPS", "24.1,120.6,0.01,25");
    for (int tick = 1; tick <= 4; ++tick) rideTick(h.state);
    EXPECT_EQ(h.state.liveSpeed, 25);
    rideTick(h.state);
    EXPECT_EQ(h.state.liveSpeed, 0);
    for (int tick = 6; tick <= 20; ++tick) {
        h.state.liveSpeed = 9;
        rideTick(h.state);
        EXPECT_EQ(h.state.liveSpeed, 0) << "tick " << tick;
    }
    EXPECT_EQ(h.state.lastSpeed_zero, -15);
}

TEST(RideClock, CountsOnlyWhileRiding) {
    for (const int playing : {2, 3, 4}) {
        SCOPED_TRACE(playing);
        AppState s;
        s._playing = playing;
        s.workoutSeconds = 10;
        for (int i = 0; i < 3; ++i) rideTick(s);
        EXPECT_EQ(s.workoutSeconds, playing == 3 ? 13 : 10);
    }
}

TEST(RideClock, ResumeSetsWorkoutSecondsFromTheWallClock) {
    struct Case {
        int playing;
        double workoutSeconds;
    };
    // Ride started at second 1000 with 60 s of pauses, back at second 1600.
    const Case cases[] = {{3, 540}, {4, 7}, {2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing);
        AppState s;
        s._playing = c.playing;
        s.osTimeStart_s = 1000;
        s.pauseSeconds = 60;
        s.workoutSeconds = 7;
        rideResumed(s, 1600);
        EXPECT_EQ(s.workoutSeconds, c.workoutSeconds);
    }
}

}  // namespace
}  // namespace sw
