/*
 * Has the shelf read the folder when the screen is created and polls for the result once a frame.
 * The delivery builds all rows in one go and ends the loading state. The rows keep the order of
 * the shelf's entries, so a touched row leads straight back to its entry.
 */
#include "screens/workouts.h"

#include <QVariantMap>

#include "core/numbers.h"
#include "core/settingsfields.h"
#include "screens/workouttexts.h"

namespace sw {

Workouts::~Workouts() {
    rt().frames().remove(m_listener);
}

void Workouts::create() {
    // The shelf belongs to the app and can deliver after this screen is gone; the callback then
    // finds the lifetime expired and leaves `this` alone.
    std::weak_ptr<const void> alive = lifetime();
    m_app.workouts.read(rt().locations().documents, [this, alive] {
        if (alive.lock()) makeRows();
    });
    m_listener = rt().frames().add([this] { m_app.workouts.deliver(false); });
}

void Workouts::didShow() {
    m_parts.nav.nowPage = scene::workouts;
    setTexts({"WORKOUT_PLANS", "WORKOUT_LOADING", "_BACK"});
}

void Workouts::makeRows() {
    const double ftp = SettingsView(m_parts.settings.decoded).ftp();
    QVariantList rows;
    for (const WorkoutEntry& entry : m_app.workouts.entries()) {
        QVariantMap row;
        row["name"] = entryName(entry, m_app.lang);
        if (const WorkoutPlan* plan = entry.ridable()) {
            row["duration"] = qs(timeText(totalSeconds(*plan)));
            row["reason"] = QString();
            row["columns"] = profileColumns(*plan, ftp, kProfileColumns);
        } else {
            row["duration"] = QString();
            row["reason"] = QString::fromStdString(
                m_app.lang.text(refusalKey(std::get<PlanRefusal>(entry.plan))));
            row["columns"] = QVariantList();
        }
        row["ridable"] = entry.ridable() != nullptr;
        rows << row;
    }
    // Both properties announce themselves through this one signal, so both are set before it.
    m_rows = rows;
    m_loading = false;
    emit rowsChanged();
}

void Workouts::openRow(int row) {
    const auto& entries = m_app.workouts.entries();
    if (row < 1 || row > static_cast<int>(entries.size())) return;
    if (!entries[static_cast<std::size_t>(row - 1)].ridable()) return;
    // Rows count from 1 and entries from 0: row 3 is entry 2.
    m_app.workouts.shown = static_cast<std::size_t>(row - 1);
    rt().scenes().gotoScene(scene::workoutDetail);
}

void Workouts::goBack() {
    rt().scenes().gotoScene(scene::mainMenu_2);
}

}  // namespace sw
