// What the workout screens show of a plan: its profile as columns, a step as a line, a
// refusal's text key, a plan's shown name.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

#include "core/catalogue.h"
#include "core/workoutplan.h"
#include "screens/workoutshelf.h"

namespace sw {

// The plan's targets across its length in `columns` columns, each the height of its target
// (at its middle) against the plan's highest, 0..1; -1 for a free stretch. Watts count
// against `ftp` (or 200 W without one), so that a plan of both kinds keeps its shape.
QVariantList profileColumns(const WorkoutPlan& plan, double ftp, int columns);

// The name a row shows: a shipped plan's in the language shown, a file's plan its own, a
// file that is no plan its file name.
QString entryName(const WorkoutEntry& entry, const Catalogue& lang);

// The catalogue key of the text that says why a file is no plan.
const char* refusalKey(PlanRefusal refusal);

using TextOf = std::function<QString(const char* key)>;
// A step as the detail lists it: its length, then its target ("40 → 50 %", "200 W", free),
// and its cadence target.
QString stepLine(const WorkoutStep& step, const TextOf& text);
// The step's target alone, as the trainer screen names the next step.
QString stepTarget(const WorkoutStep& step, const TextOf& text);

}  // namespace sw
