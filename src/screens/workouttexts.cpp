/*
 * Turns plans, steps and refusals into what the workout screens draw and write. The functions keep
 * no state; translated words come in through the catalogue or a `TextOf`, so the same step text
 * serves both the detail and the trainer screen.
 */
#include "screens/workouttexts.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace sw {

namespace {

constexpr double kNominalFtp = 200;

// A share of 0.75 gives "75".
QString percent(double share) {
    return QString::number(std::lround(share * 100));
}

}  // namespace

QVariantList profileColumns(const WorkoutPlan& plan, double ftp, int columns) {
    const int total = totalSeconds(plan);
    QVariantList out;
    if (total <= 0 || columns <= 0) return out;
    const double reference = ftp > 0 ? ftp : kNominalFtp;
    std::vector<double> shares;
    shares.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        // Each column is sampled at its middle: 96 columns over 960 s are 10 s wide, the first
        // sampled at 5 s and the last at 955 s.
        const auto point = pointAt(plan, (c + 0.5) * total / columns);
        if (!point) break;
        const WorkoutStep& step = plan.steps[point->step];
        if (step.kind == TargetKind::Free) {
            shares.push_back(-1);
            continue;
        }
        const double at = point->intoStep / step.seconds;
        // The target runs in a straight line through the step: from 0.4 to 0.8, a quarter of the
        // way in gives 0.5. A watt target is then divided by the reference, 150 W against 200 W
        // giving 0.75.
        const double value = step.from + (step.to - step.from) * at;
        shares.push_back(step.kind == TargetKind::Watts ? value / reference : value);
    }
    // The floor keeps the division below defined when the plan is all free riding or its targets
    // are all zero.
    const double top = std::max(1e-9, *std::max_element(shares.begin(), shares.end()));
    // Free stretches keep their -1 and are not scaled, so they stay apart from a target of zero.
    for (const double share : shares) out << (share < 0 ? -1.0 : share / top);
    return out;
}

QString entryName(const WorkoutEntry& entry, const Catalogue& lang) {
    const WorkoutPlan* plan = entry.ridable();
    if (!plan) return QString::fromStdString(entry.fileName);
    // An empty file name marks a shipped plan, whose name is a catalogue key.
    return QString::fromStdString(entry.fileName.empty() ? lang.text(plan->name) : plan->name);
}

const char* refusalKey(PlanRefusal refusal) {
    switch (refusal) {
        case PlanRefusal::Unreadable:
            return "WORKOUT_UNREADABLE";
        case PlanRefusal::TooLarge:
            return "WORKOUT_TOO_LARGE";
        case PlanRefusal::Malformed:
            return "WORKOUT_MALFORMED";
        case PlanRefusal::Empty:
            return "WORKOUT_EMPTY";
        case PlanRefusal::StepLength:
            return "WORKOUT_STEP_LENGTH";
        case PlanRefusal::Share:
            return "WORKOUT_SHARE";
        case PlanRefusal::TooManySteps:
            return "WORKOUT_TOO_MANY_STEPS";
    }
    // Reached only by a value outside the cases above; a new refusal needs a case of its own or it
    // shows as malformed.
    return "WORKOUT_MALFORMED";
}

QString stepTarget(const WorkoutStep& step, const TextOf& text) {
    if (step.kind == TargetKind::Free) return text("FREE_RIDE");
    const bool watts = step.kind == TargetKind::Watts;
    const auto value = [&](double v) {
        return watts ? QString::number(std::lround(v)) : percent(v);
    };
    QString target = value(step.from);
    // Compared as rounded texts, so 200.2 to 200.4 W reads "200 W" and not "200 → 200 W".
    if (value(step.to) != target) target += " → " + value(step.to);
    return target + (watts ? " W" : " %");
}

QString stepLine(const WorkoutStep& step, const TextOf& text) {
    QString line = QString::fromStdString(timeText(step.seconds)) + "   " + stepTarget(step, text);
    if (step.cadence > 0) line += "   " + QString::number(step.cadence) + " rpm";
    return line;
}

}  // namespace sw
