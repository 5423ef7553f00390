/*
 * Works out the detail screen's texts and columns once, in the constructor, from the entry the
 * shelf's `shown` points at. Ride puts a copy of that plan into the shelf's `chosen` and goes to
 * the trainer screen. `shown` has to be set before the screen is built: without a ridable entry
 * there the texts stay empty and Ride does nothing.
 */
#include "screens/workoutdetail.h"

#include <cmath>

#include "core/numbers.h"
#include "core/settingsfields.h"
#include "screens/workouttexts.h"

namespace sw {

WorkoutDetail::WorkoutDetail(AppContext& app, Parts parts)
    : SceneController(app, scene::workoutDetail, "WorkoutDetail"), m_parts(parts) {
    const WorkoutShelf& shelf = app.workouts;
    // `shown` is only an index, and a later reading may have replaced the entries, so it is held
    // against their present number.
    if (!shelf.shown || *shelf.shown >= shelf.entries().size()) return;
    const WorkoutEntry& entry = shelf.entries()[*shelf.shown];
    if (!entry.ridable()) return;
    m_plan = *entry.ridable();
    const double ftp = SettingsView(parts.settings.decoded).ftp();
    m_name = entryName(entry, app.lang);
    m_totalTime = qs(timeText(totalSeconds(*m_plan)));
    const double tss = sw::expectedTss(*m_plan, ftp);
    // With no FTP, only a plan that needs none gets a number.
    m_expectedTss = ftp > 0 || !needsFtp(*m_plan) ? QString::number(std::lround(tss)) : "---";
    const TextOf text = [&app](const char* key) {
        return QString::fromStdString(app.lang.text(key));
    };
    for (const WorkoutStep& step : m_plan->steps) m_steps << stepLine(step, text);
    m_columns = profileColumns(*m_plan, ftp, kProfileColumns);
}

void WorkoutDetail::didShow() {
    m_parts.nav.nowPage = scene::workoutDetail;
    setTexts({"WORKOUT_STEPS", "WORKOUT_TOTAL_TIME", "WORKOUT_EXPECTED_TSS", "RIDE_WORKOUT",
              "_BACK", "MESSAGE", "OK", "_PLEASE_FILL_FTP", "WORKOUT_STOP_RIDE_FIRST"});
}

void WorkoutDetail::alert(const char* key) {
    rt().alerts().show({shownText("MESSAGE"), shownText(key), {shownText("OK")}, {}});
}

void WorkoutDetail::rideWorkout() {
    if (!m_plan) return;
    if (m_parts.ride._playing != Playing::Stopped) return alert("WORKOUT_STOP_RIDE_FIRST");
    if (needsFtp(*m_plan) && SettingsView(m_parts.settings.decoded).ftp() <= 0)
        return alert("_PLEASE_FILL_FTP");
    // The copy carries the shown name: a shipped plan's own name is a catalogue key, not a text
    // for the rider.
    WorkoutPlan chosen = *m_plan;
    chosen.name = m_name.toStdString();
    m_app.workouts.chosen = std::move(chosen);
    rt().scenes().gotoScene(scene::trainerGo);
}

void WorkoutDetail::goBack() {
    rt().scenes().gotoScene(scene::workouts);
}

}  // namespace sw
