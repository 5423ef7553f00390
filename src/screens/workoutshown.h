// What the trainer screen shows of the plan it rides: the target, the time left in the step
// and in the plan, the next step, the cue of the moment, whether it is complete, the
// intensity, and the profile with its marker. Taken once a frame; a text that stays the same
// is not announced again.
#pragma once

#include <QString>
#include <QVariantList>

#include "core/workoutrun.h"
#include "screens/workouttexts.h"

namespace sw {

struct WorkoutShown {
    static constexpr int kProfileColumns = 96;

    QString name, target, stepLeft, left, next, cue, intensity;
    bool complete = false;
    double marker = -1;  // 0..1, the share of the plan behind
    QVariantList columns;

    // Takes `now` of `run`; true when anything shown changed.
    bool take(const WorkoutRun& run, const WorkoutNow& now, const TextOf& text);
};

}  // namespace sw
