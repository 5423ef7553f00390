/*
 * Derives where a ride stands in its plan from the riding seconds and one stored offset; no clock
 * runs here. workoutNow does that sum. Skipping and going back shift the offset by its answer, and
 * noteLap records the step it reports.
 */
#include "core/workoutrun.h"

#include <algorithm>

namespace sw {

WorkoutNow workoutNow(const WorkoutRun& run, double workoutSeconds) {
    WorkoutNow now;
    const double total = totalSeconds(run.plan);
    now.second = std::clamp(workoutSeconds + run.offset, 0.0, total);
    if (const auto point = pointAt(run.plan, now.second)) {
        now.step = point->step;
        now.intoStep = point->intoStep;
    } else {
        // At the end pointAt gives no step, so the last one stands in at its full length; an empty
        // plan gets step 0 and no watts.
        now.complete = true;
        now.step = run.plan.steps.empty() ? 0 : run.plan.steps.size() - 1;
        now.intoStep = run.plan.steps.empty() ? 0 : run.plan.steps[now.step].seconds;
    }
    if (!run.plan.steps.empty())
        now.watts = targetWatts(run.plan.steps[now.step], now.intoStep, run.ftp, run.intensity);
    return now;
}

void skipStep(WorkoutRun& run, double workoutSeconds) {
    const WorkoutNow now = workoutNow(run, workoutSeconds);
    if (now.complete) return;
    // At second 20 of a 60 s first step the offset grows by 40, which puts the same riding second
    // at the next step's start.
    run.offset += stepStart(run.plan, now.step + 1) - now.second;
}

void backStep(WorkoutRun& run, double workoutSeconds) {
    const WorkoutNow now = workoutNow(run, workoutSeconds);
    const std::size_t step = now.complete || now.step == 0 ? now.step : now.step - 1;
    run.offset += stepStart(run.plan, step) - now.second;
}

void changeIntensity(WorkoutRun& run, int steps) {
    run.intensity =
        std::clamp(run.intensity + steps * kIntensityStep, kMinIntensity, kMaxIntensity);
}

void noteLap(WorkoutRun& run, double workoutSeconds) {
    const WorkoutNow now = workoutNow(run, workoutSeconds);
    // Only the last lap is compared, so a step returned to after another gets a second lap.
    if (now.complete || (!run.laps.empty() && run.laps.back().step == now.step)) return;
    run.laps.push_back({workoutSeconds, now.step});
}

const WorkoutRun* riddenPlan(const std::optional<WorkoutRun>& workout, bool trainerRide) {
    return trainerRide && workout && !workout->laps.empty() ? &*workout : nullptr;
}

const WorkoutCue* cueAt(const WorkoutPlan& plan, double second) {
    const WorkoutCue* shown = nullptr;
    for (const WorkoutCue& cue : plan.cues) {
        // Relies on the cues being sorted by second.
        if (cue.second > second) break;
        if (second < cue.second + kCueSeconds) shown = &cue;
    }
    return shown;
}

}  // namespace sw
