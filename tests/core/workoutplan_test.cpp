/*
 * Tests the arithmetic on a workout plan, a list of timed steps whose targets are watts, a share
 * of FTP or free. pointAt turns a second of the plan into a step and the seconds into it, and
 * targetWatts turns those into watts; the first test chains the two. The others cover the expected
 * TSS, the limits checkPlan sets, and the shipped plans, which have to pass that same check.
 */
#include "core/workoutplan.h"

#include <gtest/gtest.h>

#include "core/shippedworkouts.h"

namespace sw {
namespace {

// The steps start at 0, 300 and 900 s and end at 960 s; the seconds in the first test are picked
// around these bounds.
WorkoutPlan threeSteps() {
    return {"Three",
            {{300, TargetKind::FtpShare, 0.4, 0.8, 0},
             {600, TargetKind::FtpShare, 0.9, 0.9, 90},
             {60, TargetKind::Free, 0, 0, 0}},
            {}};
}

// The share is interpolated, multiplied by FTP and intensity, rounded to the nearest watt, then
// capped: 0.9 × 2000 is 1800 W, held at 999.
TEST(WorkoutPlan, TargetIsInterpolatedRoundedScaledAndHeld) {
    const WorkoutPlan plan = threeSteps();
    struct Case {
        double second;
        double ftp;
        int intensity;
        std::optional<int> watts;
    } cases[] = {
        {0, 250, 100, 100},             // ramp start: 0.4 × 250
        {150, 250, 100, 150},           // halfway up the ramp: 0.6 × 250
        {299, 250, 100, 200},           // 0.7987 × 250 = 199.7
        {300, 250, 100, 225},           // the steady step
        {300, 250, 105, 236},           // 225 × 1.05 = 236.25
        {300, 2000, 100, 999},          // held at the trainer's ceiling
        {900, 250, 100, std::nullopt},  // free
    };
    for (const Case& c : cases) {
        const auto point = pointAt(plan, c.second);
        ASSERT_TRUE(point) << c.second;
        EXPECT_EQ(targetWatts(plan.steps[point->step], point->intoStep, c.ftp, c.intensity),
                  c.watts)
            << c.second;
    }
    // The end is exclusive: the last second with a point lies before 960, the plan's length.
    EXPECT_FALSE(pointAt(plan, 960));
    EXPECT_EQ(totalSeconds(plan), 960);
    EXPECT_EQ(stepStart(plan, 2), 900);
    const WorkoutStep watts{60, TargetKind::Watts, 180, 180, 0};
    EXPECT_EQ(targetWatts(watts, 0, 0, 100), 180);  // no FTP needed
}

TEST(WorkoutPlan, ExpectedTssCountsEachSecondsShareSquared) {
    // An hour at FTP is 100; a ramp from 0 to 1 over an hour averages a third of it.
    EXPECT_DOUBLE_EQ(expectedTss({"", {{3600, TargetKind::FtpShare, 1, 1, 0}}, {}}, 250), 100);
    // The tolerance fits the integral of the squared share, 1/3. A sum of the shares at each
    // second's start would come out about 0.014 too low.
    EXPECT_NEAR(expectedTss({"", {{3600, TargetKind::FtpShare, 0, 1, 0}}, {}}, 250), 100.0 / 3,
                1e-9);
    // 125 W of 250 is a share of 0.5, squared 0.25, over half an hour: 100 × 0.25 × 0.5. Without
    // an FTP there is no share to take, and the result is 0.
    EXPECT_DOUBLE_EQ(expectedTss({"", {{1800, TargetKind::Watts, 125, 125, 0}}, {}}, 250), 12.5);
    EXPECT_DOUBLE_EQ(expectedTss({"", {{1800, TargetKind::Watts, 125, 125, 0}}, {}}, 0), 0);
}

TEST(WorkoutPlan, RefusesWhatCannotBeRidden) {
    const auto step = [](int seconds, double share) {
        return WorkoutStep{seconds, TargetKind::FtpShare, share, share, 0};
    };
    struct Case {
        std::vector<WorkoutStep> steps;
        // Empty when the plan is accepted; the limits themselves are still allowed, one past them
        // is not.
        std::optional<PlanRefusal> refusal;
    } cases[] = {
        {{}, PlanRefusal::Empty},
        {{step(0, 0.5)}, PlanRefusal::StepLength},
        {{step(kMaxStepSeconds + 1, 0.5)}, PlanRefusal::StepLength},
        {{step(kMaxStepSeconds, 0.5)}, std::nullopt},
        {{step(60, 3.01)}, PlanRefusal::Share},
        {{step(60, -0.1)}, PlanRefusal::Share},
        {{step(60, 3)}, std::nullopt},
        {{{60, TargetKind::Watts, -5, 100, 0}}, PlanRefusal::Malformed},
        {{{60, TargetKind::Watts, 1500, 1500, 0}}, std::nullopt},  // held at 999 when ridden
        {std::vector<WorkoutStep>(kMaxPlanSteps + 1, step(1, 0.5)), PlanRefusal::TooManySteps},
        {std::vector<WorkoutStep>(kMaxPlanSteps, step(1, 0.5)), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(checkPlan({"", c.steps, {}}), c.refusal);
}

TEST(WorkoutPlan, ShippedPlansAreRidableAndAsNamed) {
    const auto& shipped = shippedWorkouts();
    // Stops the test here on a wrong count, as the plans are indexed by position below.
    ASSERT_EQ(shipped.size(), 5u);
    for (const WorkoutPlan& plan : shipped) {
        EXPECT_FALSE(checkPlan(plan)) << plan.name;
        EXPECT_TRUE(needsFtp(plan));
    }
    EXPECT_EQ(totalSeconds(shipped[1]), 3600);  // the endurance hour
    int sweetSpot = 0, vo2 = 0;
    for (const WorkoutStep& s : shipped[2].steps) sweetSpot += s.seconds == 1200;
    // Counts the four-minute steps that start above FTP; each match adds 1.
    for (const WorkoutStep& s : shipped[3].steps) vo2 += s.seconds == 240 && s.from > 1;
    EXPECT_EQ(sweetSpot, 2);
    EXPECT_EQ(vo2, 5);
}

}  // namespace
}  // namespace sw
