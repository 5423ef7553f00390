/*
 * Drives a Runtime by elapsed milliseconds or by single frames and checks what happens in each
 * frame. Timers, tweens and listeners see time in whole frames of 1/60 s, and advance() keeps the
 * remainder for its next call. App time follows the frame count, while the wall clock also moves
 * during a suspend, so the two differ afterwards.
 */
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

TEST(Runtime, AdvanceRunsWholeFramesAndCarriesTheRest) {
    struct Case {
        const char* name;
        // Two steps of 10 ms make 20 ms: one frame of 16.67 ms, with 3.33 ms carried over.
        std::vector<double> steps;
        std::uint64_t frames;
    };
    const Case cases[] = {
        {"one second", {1000}, 60},
        {"one frame", {1000.0 / 60}, 1},
        {"just short of a frame", {16}, 0},
        {"fractions add up", {10, 10}, 1},
        {"quarters of 100 ms", {25, 25, 25, 25}, 6},
        {"thirds of a frame", {1000.0 / 180, 1000.0 / 180, 1000.0 / 180}, 1},
        {"sixty single frames", std::vector<double>(60, 1000.0 / 60), 60},
        {"an hour", {3600000}, 216000},
        {"negative and NaN are ignored", {-50, 0.0 / 0.0, 1000}, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        for (double ms : c.steps) rt.advance(ms);
        EXPECT_EQ(rt.frameCount(), c.frames);
        // App time leaves out the carried part: after a single step of 16 ms it still reads 0.
        EXPECT_NEAR(rt.nowMs(), c.frames * Runtime::kFrameMs, 1e-9);
    }
}

TEST(Runtime, SecondTimerFiresOnTheSixtiethFrame) {
    Runtime rt;
    std::vector<std::uint64_t> at;
    // The last argument, 0, makes the timer repeat: 3000 ms holds three firings.
    rt.timers().after(
        1000, [&] { at.push_back(rt.frameCount()); }, 0);
    rt.advance(3000);
    // frameCount is bumped at the end of a frame, so the 60th frame reads 59.
    EXPECT_EQ(at, (std::vector<std::uint64_t>{59, 119, 179}));
}

TEST(Runtime, FrameOrder) {
    Runtime rt;
    std::vector<std::string> log;
    // Registered in a different order from the one they run in, so the log shows the phases of a
    // frame and not the order of registration.
    rt.setBetweenFrames([&] { log.push_back("between"); });
    rt.frames().add([&] { log.push_back("listener"); });
    TweenSpec tween;
    tween.durationMs = 1000;
    tween.apply = [&](double) { log.push_back("tween"); };
    rt.tweens().start(tween);
    rt.timers().after(
        0, [&] { log.push_back("timer"); }, 0);
    rt.frame();
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"between", "timer", "tween", "listener", "between",
                                             "timer", "tween", "listener"}));
}

TEST(Runtime, TimedThingsStartedBetweenFramesUseAppTime) {
    Runtime rt;
    rt.advance(500);
    std::vector<double> values;
    TweenSpec s;
    s.from = 0;
    s.to = 1;
    s.durationMs = 100;
    s.apply = [&](double v) { values.push_back(v); };
    rt.tweens().start(s);
    bool fired = false;
    rt.timers().after(100, [&] { fired = true; });
    rt.advance(100);
    // 100 ms is six frames, so the first value is 16.67 / 100 = 1/6 and the sixth lands on the end
    // value.
    ASSERT_EQ(values.size(), 6u);
    EXPECT_NEAR(values.front(), 1.0 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(values.back(), 1);
    EXPECT_TRUE(fired);
}

TEST(Runtime, SuspendMovesOnlyTheWallClockThenResumes) {
    Runtime rt;
    rt.wallClock().setMs(1'700'000'000'000.0);
    int ticks = 0;
    rt.timers().after(
        1000, [&] { ++ticks; }, 0);
    int resumes = 0;
    double wallAtResume = 0;
    // Resume listeners stay registered: the second suspend runs this one again and the one it
    // added, taking the count from 1 to 3.
    rt.addResumeListener([&] {
        ++resumes;
        wallAtResume = rt.wallClock().nowMs();
        rt.addResumeListener([&] { ++resumes; });  // waits for the next resume
    });
    rt.advance(500);
    rt.suspend(60'000);
    EXPECT_EQ(rt.frameCount(), 30u);
    EXPECT_NEAR(rt.nowMs(), 500, 1e-9);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(resumes, 1);
    // The clock has taken in 500 ms of frames and 60 000 ms of suspend before the listener runs.
    EXPECT_DOUBLE_EQ(wallAtResume, 1'700'000'060'500.0);
    EXPECT_EQ(rt.wallClock().seconds(), 1'700'000'060);

    rt.advance(500);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(rt.wallClock().seconds(), 1'700'000'061);
    rt.suspend(0);
    EXPECT_EQ(resumes, 3);
}

TEST(Runtime, OpenUrlRecordsAndCallsTheOpener) {
    Runtime rt;
    // Recorded with no opener set, and not handed over when one is set later.
    rt.openUrl("https://example.org/a");
    std::vector<std::string> opened;
    rt.setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    rt.openUrl("https://example.org/b");
    EXPECT_EQ(rt.openedUrls(),
              (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/b"}));
}

TEST(Runtime, RandomRepeatsForASeedAndStaysInRange) {
    Runtime a;
    Runtime b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i) {
        // One draw from each per round keeps the two sequences in step.
        const int x = a.random(1, 6);
        EXPECT_EQ(x, b.random(1, 6));
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 6);
    }
}

}  // namespace
}  // namespace sw
