/*
 * Builds the fixed list of workout plans from small helpers that make ramps, steady steps and
 * repeated intervals. Powers are shares of FTP (0.9 is 90 %), and the list is built on first use
 * and then shared.
 */
#include "core/shippedworkouts.h"

namespace sw {

namespace {

WorkoutStep ramp(int minutes, double from, double to) {
    return {minutes * 60, TargetKind::FtpShare, from, to, 0};
}

WorkoutStep steady(int minutes, double share) {
    return ramp(minutes, share, share);
}

WorkoutPlan plan(const char* key, std::vector<WorkoutStep> steps) {
    return {key, std::move(steps), {}};
}

// Every effort is followed by its recovery, the last one too, before the cooldown. With 2 times 20
// + 5 minutes, a 10-minute warmup and a 5-minute cooldown, the plan lasts 65 minutes.
WorkoutPlan repeated(const char* key, WorkoutStep warmup, int times, WorkoutStep on,
                     WorkoutStep off, WorkoutStep cooldown) {
    std::vector<WorkoutStep> steps{warmup};
    for (int i = 0; i < times; ++i) {
        steps.push_back(on);
        steps.push_back(off);
    }
    steps.push_back(cooldown);
    return plan(key, std::move(steps));
}

// One minute a step from half the FTP up by 6 % each, until the rider can hold no more.
WorkoutPlan rampTest() {
    std::vector<WorkoutStep> steps{ramp(8, 0.4, 0.5)};
    // The rise is 6 points of FTP, not 6 % of the step before: 0.50, 0.56 and so on to 1.64 at i =
    // 19. For an FTP of 200 W that is 100 W to 328 W in steps of 12 W.
    for (int i = 0; i < 20; ++i) steps.push_back(steady(1, 0.5 + 0.06 * i));
    steps.push_back(ramp(5, 0.5, 0.3));
    return plan("PLAN_RAMP_TEST", std::move(steps));
}

std::vector<WorkoutPlan> make() {
    return {
        rampTest(),
        plan("PLAN_ENDURANCE", {ramp(10, 0.45, 0.65), steady(45, 0.68), ramp(5, 0.6, 0.4)}),
        repeated("PLAN_SWEET_SPOT", ramp(10, 0.45, 0.75), 2, steady(20, 0.9), steady(5, 0.55),
                 ramp(5, 0.6, 0.4)),
        repeated("PLAN_VO2MAX", ramp(12, 0.45, 0.75), 5, steady(4, 1.15), steady(4, 0.5),
                 ramp(8, 0.6, 0.4)),
        plan("PLAN_RECOVERY", {ramp(5, 0.4, 0.5), steady(20, 0.5), ramp(5, 0.5, 0.4)}),
    };
}

}  // namespace

const std::vector<WorkoutPlan>& shippedWorkouts() {
    static const std::vector<WorkoutPlan> shipped = make();
    return shipped;
}

}  // namespace sw
