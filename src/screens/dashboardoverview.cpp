/*
 * Turns the summary slots into display strings, all replaced before one signal goes out, so a view
 * that reads on it gets figures and units of the same refresh.
 */
#include "screens/dashboardoverview.h"

#include "core/overview.h"
#include "core/settingsfields.h"

namespace sw {

void DashboardOverview::show(const OverviewSlots& summary, const SettingsState& settings,
                             const QString& watt) {
    const OverviewTexts figures = overviewTexts({summary, settings});
    const bool miles = SettingsView(settings.decoded).distanceUnits() == UnitSystem::Imperial;
    m_workouts = QString::fromStdString(figures.rides);
    m_distance = QString::fromStdString(figures.distance);
    m_totalTime = QString::fromStdString(figures.time);
    m_avgPower = QString::fromStdString(figures.avgPower);
    // The units bring their own leading space, so a view can append them directly.
    m_distanceUnit = miles ? " mi" : " km";
    m_avgPowerUnit = " " + watt;
    emit changed();
}

}  // namespace sw
