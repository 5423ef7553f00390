/*
 * Checks workout plans and answers questions about them: which step a second falls in, what power
 * it asks for and how hard the whole is. Steps follow one another without gaps, so their starts
 * are sums of the lengths before them. The calculations rely on the limits that checkPlan
 * enforces, above all on step lengths above 0.
 */
#include "core/workoutplan.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

bool validTarget(const WorkoutStep& step, double value) {
    if (!std::isfinite(value) || value < 0) return false;
    return step.kind != TargetKind::FtpShare || value <= kMaxFtpShare;
}

}  // namespace

std::optional<PlanRefusal> checkPlan(const WorkoutPlan& plan) {
    if (plan.steps.empty()) return PlanRefusal::Empty;
    if (plan.steps.size() > kMaxPlanSteps) return PlanRefusal::TooManySteps;
    for (const WorkoutStep& step : plan.steps) {
        if (step.seconds <= 0 || step.seconds > kMaxStepSeconds) return PlanRefusal::StepLength;
        // A free step has no target, so its from and to are not looked at.
        if (step.kind == TargetKind::Free) continue;
        if (!validTarget(step, step.from) || !validTarget(step, step.to))
            return step.kind == TargetKind::FtpShare ? PlanRefusal::Share : PlanRefusal::Malformed;
    }
    return std::nullopt;
}

PlanOrRefusal checkedPlan(WorkoutPlan plan) {
    if (const auto refusal = checkPlan(plan)) return *refusal;
    // Stable, so cues at the same second keep their given order.
    std::stable_sort(plan.cues.begin(), plan.cues.end(),
                     [](const WorkoutCue& a, const WorkoutCue& b) { return a.second < b.second; });
    return plan;
}

int totalSeconds(const WorkoutPlan& plan) {
    int total = 0;
    for (const WorkoutStep& step : plan.steps) total += step.seconds;
    return total;
}

bool needsFtp(const WorkoutPlan& plan) {
    return std::any_of(plan.steps.begin(), plan.steps.end(),
                       [](const WorkoutStep& s) { return s.kind == TargetKind::FtpShare; });
}

std::optional<PlanPoint> pointAt(const WorkoutPlan& plan, double second) {
    if (second < 0) second = 0;
    double start = 0;
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const double end = start + plan.steps[i].seconds;
        // The end belongs to the next step: with steps of 300 and 600 s, second 300 is step 1 at
        // 0, and second 900 is past the plan and gives none.
        if (second < end) return PlanPoint{i, second - start};
        start = end;
    }
    return std::nullopt;
}

int stepStart(const WorkoutPlan& plan, std::size_t step) {
    int start = 0;
    for (std::size_t i = 0; i < step && i < plan.steps.size(); ++i) start += plan.steps[i].seconds;
    return start;
}

std::optional<int> targetWatts(const WorkoutStep& step, double intoStep, double ftp,
                               int intensityPercent) {
    if (step.kind == TargetKind::Free) return std::nullopt;
    const double share = std::clamp(intoStep / step.seconds, 0.0, 1.0);
    // Halfway through a ramp from 0.5 to 0.7 the share is 0.6; at an FTP of 250 that is 150 W, and
    // at 110 percent intensity 165 W.
    double value = step.from + (step.to - step.from) * share;
    if (step.kind == TargetKind::FtpShare) value *= ftp;
    const double watts = std::round(value * intensityPercent / 100.0);
    return static_cast<int>(std::clamp(watts, 0.0, static_cast<double>(kMaxErgWatts)));
}

double expectedTss(const WorkoutPlan& plan, double ftp) {
    if (ftp <= 0) return 0;
    double squares = 0;  // share² × seconds
    for (const WorkoutStep& step : plan.steps) {
        if (step.kind == TargetKind::Free) continue;
        // Brings watts to a share of FTP, so both kinds of step add up in one unit.
        const double scale = step.kind == TargetKind::Watts ? 1 / ftp : 1;
        const double a = step.from * scale, b = step.to * scale;
        // The mean of a linear ramp's square.
        squares += (a * a + a * b + b * b) / 3 * step.seconds;
    }
    // An hour at FTP scores 100; half an hour at a share of 0.8 gives 0.64 × 1800 / 3600 × 100 =
    // 32.
    return squares / 3600 * 100;
}

}  // namespace sw
