#include "core/rideclock.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ridecontrol.h"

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
            rideTick(h.state, 0);
            const bool zeroed = tick >= 5;
            EXPECT_EQ(h.state.livePower, zeroed ? 0 : 200) << "tick " << tick;
            EXPECT_EQ(h.state.liveCadence, zeroed ? 0 : 90) << "tick " << tick;
        }
        h.event("otherRpm", "77");
        h.state.lastOtherRPM_zero = 100;
        rideTick(h.state, 0);
        EXPECT_EQ(h.state.liveCadence, c.cadenceAfterNextTick);
    }
}

TEST(Watchdog, TrainerCadenceCounter) {
    CoreHarness h;
    h.state.lastMsg_zero = 100;
    h.event("otherRpm", "80");
    for (int tick = 1; tick <= 4; ++tick) rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveCadence, 80);
    rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveCadence, 0);
    h.state.liveCadence = 60;
    rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveCadence, 0) << "sixth tick zeroes again";
    h.state.liveCadence = 60;
    rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveCadence, 60);
    EXPECT_EQ(h.state.lastOtherRPM_zero, -2);
}

TEST(Watchdog, SpeedStaysZeroOnceQuiet) {
    CoreHarness h;
    h.event("GPS", "24.1,120.6,0.01,25");
    for (int tick = 1; tick <= 4; ++tick) rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveSpeed, 25);
    rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveSpeed, 0);
    for (int tick = 6; tick <= 20; ++tick) {
        h.state.liveSpeed = 9;
        rideTick(h.state, 0);
        EXPECT_EQ(h.state.liveSpeed, 0) << "tick " << tick;
    }
    EXPECT_EQ(h.state.lastSpeed_zero, -15);
}

// The trainer's own power and speed, shown on its screen, go quiet with the speed.
TEST(Watchdog, TrainerPowerAndSpeedZeroWithTheSpeed) {
    CoreHarness h;
    h.state.resisPower = 210;
    h.state.speedadada = h.state.liveSpeed = 30;
    h.state.lastSpeed_zero = 5;
    for (int tick = 1; tick <= 4; ++tick) rideTick(h.state, 0);
    EXPECT_EQ(h.state.resisPower, 210);
    EXPECT_EQ(h.state.speedadada, 30);
    rideTick(h.state, 0);
    EXPECT_EQ(h.state.liveSpeed, 0);
    EXPECT_EQ(h.state.resisPower, 0);
    EXPECT_EQ(h.state.speedadada, 0);
}

TEST(RideClock, StoppedOrPausedTicksLeaveTheClock) {
    for (const int playing : {2, 4}) {
        SCOPED_TRACE(playing);
        AppState s;
        s._playing = static_cast<Playing>(playing);
        s.osTimeStart_s = 1000;
        s.workoutSeconds = 10;
        for (int i = 0; i < 3; ++i) rideTick(s, 1100 + i);
        EXPECT_EQ(s.workoutSeconds, 10);
    }
}

// Ticks as the app runs them, each 1000 ms plus a frame, over rides with and without pauses.
// The ridden time is kept here in milliseconds, apart from the code's whole seconds: the clock
// must stay within a second of it at every tick and never lose time over an hour.
TEST(RideClock, AnHourOfTicksReadsAnHourAndNeverFallsBehind) {
    struct Case {
        const char* what;
        std::vector<double> phasesMs;  // riding and pausing in turn, starting with riding
    };
    const Case cases[] = {
        {"an hour without a pause", {3600e3}},
        {"half an hour, a 5 min pause, half an hour", {1800e3, 300e3, 1800e3}},
        {"three pauses, one of a second", {600e3, 60e3, 900e3, 1e3, 1200e3, 30e3, 900e3}},
    };
    constexpr double kTickMs = 1000 + 1000.0 / 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        double wallMs = 1772445600e3 + 437;  // not on a whole second
        double nextTickMs = wallMs + 250;    // the tick chain runs from launch, not from Play
        double riddenMs = 0;
        const auto sync = [&] { h.effects.wall = static_cast<std::int64_t>(wallMs / 1000); };
        sync();
        ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
        for (std::size_t i = 0; i < c.phasesMs.size(); ++i) {
            const bool riding = i % 2 == 0;
            if (i > 0) {
                sync();
                ASSERT_TRUE(riding ? rideResume(h.ctx) : ridePause(h.ctx));
            }
            const double endMs = wallMs + c.phasesMs[i];
            for (; nextTickMs <= endMs; nextTickMs += kTickMs) {
                if (riding) riddenMs += nextTickMs - wallMs;
                wallMs = nextTickMs;
                sync();
                const double before = h.state.workoutSeconds;
                rideTick(h.state, h.effects.wall);
                if (!riding) {
                    EXPECT_EQ(h.state.workoutSeconds, before) << "paused";
                    continue;
                }
                EXPECT_GE(h.state.workoutSeconds, before) << "never backwards";
                ASSERT_NEAR(h.state.workoutSeconds, riddenMs / 1000, 1) << "at " << riddenMs;
            }
            if (riding) riddenMs += endMs - wallMs;
            wallMs = endMs;
        }
        EXPECT_NEAR(h.state.workoutSeconds, 3600, 1);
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
        s._playing = static_cast<Playing>(c.playing);
        s.osTimeStart_s = 1000;
        s.pauseSeconds = 60;
        s.workoutSeconds = 7;
        rideResumed(s, 1600);
        EXPECT_EQ(s.workoutSeconds, c.workoutSeconds);
    }
}

}  // namespace
}  // namespace sw
