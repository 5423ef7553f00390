/*
 * Tests how a ride moves through a plan. skipStep, backStep and changeIntensity alter a
 * WorkoutRun, and workoutNow reads from it the step, target and completion at a riding second.
 * Riding seconds go on counting through a skip or a step back, so they can differ from the place
 * in the plan.
 */
#include "core/workoutrun.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// 60 s from 100 to 200 W, 60 s free, 60 s at 250 W; a cue at 30 s and at 65 s.
WorkoutRun run() {
    WorkoutRun r;
    r.plan = {"p",
              {{60, TargetKind::Watts, 100, 200, 0},
               {60, TargetKind::Free, 0, 0, 0},
               {60, TargetKind::Watts, 250, 250, 0}},
              {{30, "half way"}, {65, "free"}}};
    return r;
}

TEST(WorkoutRun, SkipBackIntensityAndTheEndMoveTheTarget) {
    struct Case {
        const char* what;
        // Plain function pointer: skipStep and backStep fit as they are, and the lambdas convert
        // because they capture nothing.
        void (*act)(WorkoutRun&, double);
        double at;  // riding seconds of the act, and of the look after it
        std::size_t step;
        std::optional<int> watts;
        bool complete;
    } cases[] = {
        {"as written", [](WorkoutRun&, double) {}, 30, 0, 150, false},
        {"a skip goes to the next step's start", skipStep, 30, 1, std::nullopt, false},
        {"back in the first step goes to its start", backStep, 30, 0, 100, false},
        {"back goes to the step before's start", backStep, 150, 1, std::nullopt, false},
        {"intensity 5 % a step", [](WorkoutRun& r, double) { changeIntensity(r, 2); }, 150, 2, 275,
         false},
        {"held within 50..150 %", [](WorkoutRun& r, double) { changeIntensity(r, -30); }, 150, 2,
         125, false},
        {"past the end the last target holds", [](WorkoutRun&, double) {}, 500, 2, 250, true},
        {"a skip in the last step ends the plan", skipStep, 150, 2, 250, true},
    };
    // Each case acts on a fresh run. Two steps up make 110 %, so 250 W becomes 275; thirty down
    // would pass below zero and stop at 50 %, 125 W.
    for (const Case& c : cases) {
        WorkoutRun r = run();
        c.act(r, c.at);
        const WorkoutNow now = workoutNow(r, c.at);
        EXPECT_EQ(now.step, c.step) << c.what;
        EXPECT_EQ(now.watts, c.watts) << c.what;
        EXPECT_EQ(now.complete, c.complete) << c.what;
    }
}

TEST(WorkoutRun, LapsAreTheStepsAsTheRideReachedThem) {
    WorkoutRun r = run();
    // The action comes before noteLap, so a lap starts in the very second of the skip or step
    // back. Going back at 50 restarts the first step, whose 60 s then end at 110, and the free
    // step's at 170. Calls within an unchanged step add no lap.
    for (double s = 0; s < 200; ++s) {
        if (s == 20) skipStep(r, s);
        if (s == 50) backStep(r, s);
        noteLap(r, s);
    }
    const std::vector<WorkoutLap> laps{{0, 0}, {20, 1}, {50, 0}, {110, 1}, {170, 2}};
    EXPECT_EQ(r.laps, laps);
}

// The window is half open: the cue at 30 still shows at 39.9 and is gone at 40.
TEST(WorkoutRun, ACueShowsForTenSecondsFromItsSecond) {
    const WorkoutPlan plan = run().plan;
    EXPECT_EQ(cueAt(plan, 29), nullptr);
    ASSERT_NE(cueAt(plan, 30), nullptr);
    EXPECT_EQ(cueAt(plan, 39.9)->text, "half way");
    EXPECT_EQ(cueAt(plan, 40), nullptr);
    EXPECT_EQ(cueAt(plan, 66)->text, "free");
}

}  // namespace
}  // namespace sw
