/*
 * Steps a TweenManager through chosen times and checks the values it applies, when completions run
 * and what cancelling does. Each step applies the values of the running tweens first and runs
 * completions after that, both in start order, and several tests act in the gap between the two
 * phases. Most tests build their tweens with spec(), which writes applies and completions into one
 * shared log, so a single comparison covers values and order together. The remaining tests replace
 * one of its callbacks to cancel, start or release something in the middle of a step.
 */
#include "runtime/tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

// Builds a tween that logs "name=value" on each apply and "name done" on completion. The log is
// captured by reference and must outlive the tween; the name is copied, because the argument may
// be a temporary. std::to_string prints six decimals, so 0.6 is logged as "0.600000".
TweenSpec spec(double from, double to, double durationMs, std::vector<std::string>& log,
               const std::string& name, std::string tag = {}) {
    TweenSpec s;
    s.from = from;
    s.to = to;
    s.durationMs = durationMs;
    s.tag = std::move(tag);
    s.apply = [&log, name](double v) { log.push_back(name + "=" + std::to_string(v)); };
    s.onComplete = [&log, name] { log.push_back(name + " done"); };
    return s;
}

TEST(Tweens, ValuesFollowTheCurveAndCompleteOnce) {
    struct Case {
        Easing easing;
        const char* name;
        double at250;
        double at500;
    };
    // The expected numbers are offsets from `from` over a range of 500. OutCubic is 1 - (1 - t)^3,
    // so a quarter of the way gives 500 * (1 - 0.421875) = 289.0625 and halfway gives 437.5.
    const Case cases[] = {
        {Easing::Linear, "linear", 125, 250},
        {Easing::OutCubic, "outCubic", 500 * (1 - 0.75 * 0.75 * 0.75), 500 * 0.875},
        {Easing::OutQuart, "outQuart", 500 * (1 - 0.75 * 0.75 * 0.75 * 0.75), 500 * 0.9375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager tweens;
        tweens.setNow(1000);
        std::vector<double> values;
        int completions = 0;
        TweenSpec s;
        s.from = 100;
        s.to = 600;
        s.durationMs = 1000;
        s.easing = c.easing;
        s.apply = [&](double v) { values.push_back(v); };
        s.onComplete = [&] {
            ++completions;
            EXPECT_DOUBLE_EQ(values.back(), 600);  // the final value is applied first
        };
        const TweenId id = tweens.start(std::move(s));
        EXPECT_TRUE(values.empty());  // nothing until the first step
        EXPECT_TRUE(tweens.running(id));

        // The tween starts at 1000 and ends at 2000. The first step therefore applies the start
        // value, and the steps at 2500 and 3000 must add nothing, which leaves five values from
        // seven steps.
        for (double t : {1000.0, 1250.0, 1500.0, 1999.0, 2000.0, 2500.0, 3000.0}) tweens.step(t);
        ASSERT_EQ(values.size(), 5u);
        EXPECT_DOUBLE_EQ(values[0], 100);
        EXPECT_DOUBLE_EQ(values[1], 100 + c.at250);
        EXPECT_DOUBLE_EQ(values[2], 100 + c.at500);
        EXPECT_LT(values[3], 600);
        EXPECT_DOUBLE_EQ(values[4], 600);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tweens.running(id));
        EXPECT_EQ(tweens.count(), 0u);
    }
}

TEST(Tweens, ZeroDurationAppliesTargetOnNextStep) {
    TweenManager tweens;
    std::vector<std::string> log;
    tweens.start(spec(3, 7, 0, log, "z"));
    EXPECT_TRUE(log.empty());
    // The step is at the very time the tween started. With no duration to divide by, it goes
    // straight to 7 and the start value 3 is never applied.
    tweens.step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"z=7.000000", "z done"}));
}

TEST(Tweens, CompletionsFollowAllAppliesInStartOrder) {
    TweenManager tweens;
    std::vector<std::string> log;
    tweens.start(spec(0, 1, 100, log, "a"));
    tweens.start(spec(0, 2, 50, log, "b"));
    tweens.start(spec(0, 3, 500, log, "c"));
    // b was over at 50, before a, but completions go by start order and not by end time. c is a
    // fifth of the way: 3 * 100 / 500 = 0.6.
    tweens.step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a=1.000000", "b=2.000000", "c=0.600000", "a done",
                                             "b done"}));
}

TEST(Tweens, CancelByTagFromASiblingsCompletion) {
    TweenManager tweens;
    std::vector<std::string> log;
    TweenSpec a = spec(0, 1, 100, log, "a");
    a.onComplete = [&] {
        log.push_back("a done");
        tweens.cancelTag("fade");
    };
    tweens.start(a);
    // b ends in the same step as a: its final value is already applied, but it must not
    // complete once cancelled. c is mid-way and must never apply again.
    const TweenId b = tweens.start(spec(0, 2, 100, log, "b", "fade"));
    const TweenId c = tweens.start(spec(0, 3, 300, log, "c", "fade"));
    const TweenId d = tweens.start(spec(0, 4, 200, log, "d", "other"));

    // At 100, c is at 3 * 100 / 300 = 1 and d at 4 * 100 / 200 = 2. Then a's completion cancels b
    // and c, so the step at 200 moves only d, and the one at 300 finds nothing to do.
    tweens.step(100);
    tweens.step(200);
    tweens.step(300);
    EXPECT_EQ(log, (std::vector<std::string>{"a=1.000000", "b=2.000000", "c=1.000000", "d=2.000000",
                                             "a done", "d=4.000000", "d done"}));
    EXPECT_FALSE(tweens.running(b));
    EXPECT_FALSE(tweens.running(c));
    EXPECT_FALSE(tweens.running(d));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(Tweens, CancelFromOwnCallbacksAndEmptyTag) {
    TweenManager tweens;
    std::vector<std::string> log;
    TweenId self = 0;
    TweenSpec s = spec(0, 1, 0, log, "self");
    // With a zero duration the first apply is also the last, so the cancel lands between the final
    // value and the completion. "self done" must not appear in the log.
    s.apply = [&](double) {
        log.push_back("self apply");
        tweens.cancel(self);
    };
    self = tweens.start(s);
    tweens.start(spec(0, 1, 100, log, "untagged"));
    // An empty tag is what spec() gives by default, so treating it as a match would stop every
    // untagged tween.
    tweens.cancelTag("");  // matches nothing
    tweens.step(0);
    tweens.step(10);
    EXPECT_EQ(log,
              (std::vector<std::string>{"self apply", "untagged=0.000000", "untagged=0.100000"}));
    EXPECT_EQ(tweens.count(), 1u);
}

TEST(Tweens, ExpiredOwnerDropsQuietly) {
    TweenManager tweens;
    std::vector<std::string> log;
    auto early = std::make_shared<int>(1);
    auto late = std::make_shared<int>(2);
    tweens.start(withOwner(spec(0, 1, 100, log, "early"), early));
    TweenSpec killer = spec(0, 1, 100, log, "killer");
    killer.onComplete = [&] {
        log.push_back("killer done");
        // killer was started before late, so its completion runs first and can still stop late's.
        late.reset();  // late has applied its final value in this step but may not complete
    };
    tweens.start(killer);
    tweens.start(withOwner(spec(0, 1, 100, log, "late"), late));

    early.reset();
    // Three were started, but the one whose owner is gone drops out of the count before any step.
    EXPECT_EQ(tweens.count(), 2u);
    tweens.step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"killer=1.000000", "late=1.000000", "killer done"}));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(Tweens, StartedInsideACompletionBeginsThenAndStepsNextTime) {
    TweenManager tweens;
    std::vector<std::string> log;
    TweenSpec first = spec(0, 1, 100, log, "first");
    first.onComplete = [&] {
        log.push_back("first done");
        // The start time is that of the running step, 120, and not 100, where the first tween was
        // due to end. At 170 it is thus halfway, 15; counted from 100 it would be at 17.
        tweens.start(spec(10, 20, 100, log, "second"));
    };
    tweens.start(first);
    tweens.step(120);  // first ends late; second starts at 120
    EXPECT_EQ(log, (std::vector<std::string>{"first=1.000000", "first done"}));
    EXPECT_EQ(tweens.count(), 1u);
    tweens.step(170);
    tweens.step(220);
    EXPECT_EQ(log, (std::vector<std::string>{"first=1.000000", "first done", "second=15.000000",
                                             "second=20.000000", "second done"}));
}

TEST(Tweens, CancelledTweenIsReleasedAndItsCapturesMayTouchTheManager) {
    TweenManager tweens;
    std::vector<std::string> log;
    // The tween's last copy of this guard goes with the tween; its destructor starts another.
    struct Guard {
        TweenManager& t;
        std::vector<std::string>& log;
        ~Guard() { t.start(spec(0, 1, 10, log, "from destructor")); }
    };
    auto guard = std::make_shared<Guard>(tweens, log);
    TweenSpec s = spec(0, 1, 100, log, "held");
    // Replaces the logging apply with one that holds the guard. Once the spec is moved into the
    // manager and the local pointer is reset, the tween alone keeps the guard alive.
    s.apply = [guard](double) {};
    const TweenId id = tweens.start(std::move(s));
    guard.reset();
    // Releasing the tween runs ~Guard, which calls start() while cancel() is still on the stack,
    // so the manager must be in a consistent state before it lets the callbacks go. The count of 1
    // is the new tween; the cancelled one is gone.
    tweens.cancel(id);
    EXPECT_EQ(tweens.count(), 1u);
    tweens.step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"from destructor=1.000000", "from destructor done"}));
}

}  // namespace
}  // namespace sw
