/*
 * Refreshes the shown texts, marker and profile from the run's present moment and reports whether
 * anything differs from the last call. The comparison works on the finished texts, so time passing
 * within the same shown second changes only the marker.
 */
#include "screens/workoutshown.h"

#include <cmath>
#include <tuple>

#include "core/numbers.h"

namespace sw {

namespace {

// Rounds up, so 0.2 s left still counts as a second and zero shows only once the time is over; a
// negative rest counts as zero.
QString clock(double seconds) {
    return QString::fromStdString(timeText(std::ceil(std::max(0.0, seconds))));
}

}  // namespace

bool WorkoutShown::take(const WorkoutRun& run, const WorkoutNow& now, const TextOf& text) {
    const WorkoutPlan& plan = run.plan;
    // A tuple of references: when compared at the end it reads the new values, while `was` holds
    // copies of the old ones.
    const auto before = std::tie(name, target, stepLeft, left, next, cue, intensity);
    const auto was = std::make_tuple(name, target, stepLeft, left, next, cue, intensity);
    const bool wasComplete = complete;
    const double wasMarker = marker;
    // Has to be asked before `name` is overwritten below.
    const bool newPlan = columns.isEmpty() || name != QString::fromStdString(plan.name);

    name = QString::fromStdString(plan.name);
    target = now.watts ? QString::number(*now.watts) : QString(kNoValueText);
    // `now` must belong to this run, since its step is the index into this plan.
    const WorkoutStep& step = plan.steps[now.step];
    stepLeft = clock(step.seconds - now.intoStep);
    left = clock(totalSeconds(plan) - now.second);
    complete = now.complete;
    if (now.complete)
        next = text("WORKOUT_COMPLETE");
    else if (now.step + 1 < plan.steps.size())
        next = stepTarget(plan.steps[now.step + 1], text);
    else
        next = text("WORKOUT_LAST_STEP");
    const WorkoutCue* shownCue = cueAt(plan, now.second);
    cue = shownCue ? QString::fromStdString(shownCue->text) : QString();
    intensity = QString::number(run.intensity) + " %";
    const int total = totalSeconds(plan);
    marker = total > 0 ? now.second / total : 0;
    if (newPlan) columns = profileColumns(plan, run.ftp, kProfileColumns);
    return newPlan || before != was || complete != wasComplete || marker != wasMarker;
}

}  // namespace sw
