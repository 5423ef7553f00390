/*
 * Drives a TimerManager with chosen clock values and checks which callbacks run, in what order and
 * how often. Time moves when a test passes a value to step() or setNow(), so no test waits on a
 * real clock. Callbacks record into locals they capture by reference, and the tests compare that
 * record with what pending() and count() report.
 */
#include "runtime/timers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sw {
namespace {

// Steps the manager every 10 ms up to `untilMs` and returns the times a timer ran.
std::vector<double> runTimes(TimerManager& timers, TimerId& id, double delay, int repeat,
                             double untilMs) {
    // The callback keeps references to `times` and `now`. A timer that is still pending on return
    // must therefore not be stepped again; RepeatCounts asks only pending() afterwards.
    std::vector<double> times;
    double now = 0;
    id = timers.after(
        delay, [&] { times.push_back(now); }, repeat);
    // The callback reads this loop's `now`, so it records the step's time: a delay of 100 first
    // fires on the tenth step and records 100. `untilMs` itself is stepped too.
    for (now = 10; now <= untilMs; now += 10) timers.step(now);
    return times;
}

TEST(Timers, RepeatCounts) {
    struct Case {
        int repeat;
        std::vector<double> times;
        bool pendingAfter;
    };
    // Zero and negative repeats both mean no limit: a 100 ms period stepped to 500 gives five runs
    // and leaves the timer pending.
    const Case cases[] = {
        {1, {100}, false},
        {3, {100, 200, 300}, false},
        {0, {100, 200, 300, 400, 500}, true},
        {-1, {100, 200, 300, 400, 500}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repeat);
        TimerManager timers;
        TimerId id = 0;
        EXPECT_EQ(runTimes(timers, id, 100, c.repeat, 500), c.times);
        EXPECT_EQ(timers.pending(id), c.pendingAfter);
    }
}

TEST(Timers, DueOrderWithTiesByIdAndCatchUp) {
    TimerManager timers;
    std::vector<std::string> log;
    timers.after(30, [&] { log.push_back("c30"); });
    timers.after(10, [&] { log.push_back("a10"); });
    timers.after(20, [&] { log.push_back("first20"); });
    timers.after(20, [&] { log.push_back("second20"); });
    // Repeats from its due time, so a long step runs it once per period, interleaved in order.
    timers.after(
        15, [&] { log.push_back("r15"); }, 3);
    // r15 is due at 15, 30 and 45. Its second run ties with c30, which was added earlier and so
    // goes first; the third is left for step(45).
    timers.step(35);
    EXPECT_EQ(log, (std::vector<std::string>{"a10", "r15", "first20", "second20", "c30", "r15"}));
    log.clear();
    timers.step(45);
    EXPECT_EQ(log, (std::vector<std::string>{"r15"}));
    EXPECT_EQ(timers.count(), 0u);
}

TEST(Timers, CancelInsideCallbacks) {
    TimerManager timers;
    std::vector<std::string> log;
    TimerId self = 0;
    TimerId later = 0;
    int selfRuns = 0;
    self = timers.after(
        10,
        [&] {
            log.push_back("self");
            if (++selfRuns == 2) timers.cancel(self);
        },
        0);
    timers.after(10, [&] {
        log.push_back("killer");
        timers.cancel(later);  // due in this same step, must not run
    });
    later = timers.after(15, [&] { log.push_back("later"); });
    // This one step covers the whole log: self and killer at 10, then self again at 20, where it
    // cancels itself. The later steps prove that nothing follows.
    timers.step(20);
    timers.step(30);
    timers.step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "killer", "self"}));
    EXPECT_FALSE(timers.pending(self));
    EXPECT_FALSE(timers.pending(later));
    EXPECT_EQ(timers.count(), 0u);
}

TEST(Timers, AddedInsideACallbackWaitsForTheNextStep) {
    TimerManager timers;
    std::vector<std::string> log;
    timers.after(10, [&] {
        log.push_back("outer");
        // Already due at 10 when it is added, yet step(10) must not pick it up.
        timers.after(0, [&] { log.push_back("inner"); });
    });
    timers.step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    timers.step(11);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST(Timers, ZeroDelayForeverRunsOncePerStep) {
    TimerManager timers;
    int runs = 0;
    timers.after(
        0, [&] { ++runs; }, 0);
    // A zero period never moves the due time past the current step, so a catch-up loop would not
    // end. Repeating the same time still counts as a new step.
    timers.step(0);
    timers.step(0);
    timers.step(16);
    EXPECT_EQ(runs, 3);
}

TEST(Timers, ExpiredOwnerStopsQuietly) {
    TimerManager timers;
    auto owner = std::make_shared<int>(0);
    int runs = 0;
    const TimerId id = timers.after(
        10, [&] { ++runs; }, 0, owner);
    timers.step(10);
    timers.step(20);
    EXPECT_TRUE(timers.pending(id));
    // The manager must not keep the owner alive: this reset drops the last reference, and
    // pending() turns false before another step runs.
    owner.reset();
    EXPECT_FALSE(timers.pending(id));
    timers.step(30);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(timers.count(), 0u);
}

TEST(Timers, DelayCountsFromTheManagersNow) {
    TimerManager timers;
    timers.setNow(1000);
    bool ran = false;
    timers.after(50, [&] { ran = true; });
    // Due at 1000 + 50 = 1050, so this step is one millisecond short.
    timers.step(1049);
    EXPECT_FALSE(ran);
    timers.step(1050);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace sw
