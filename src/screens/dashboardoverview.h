// The four-week overview as a dashboard shows it: the rides, distance, riding time and
// average power of the summary summary, with their units. The power-meter and the trainer
// dashboards share it; each fills the summary summary from its own history list first.
#pragma once

#include <QObject>
#include <QString>

#include "core/state.h"

namespace sw {

class DashboardOverview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString workouts READ workouts NOTIFY changed)
    Q_PROPERTY(QString distance READ distance NOTIFY changed)
    Q_PROPERTY(QString totalTime READ totalTime NOTIFY changed)
    Q_PROPERTY(QString avgPower READ avgPower NOTIFY changed)
    // " km" or " mi", set with the distance so that the two always agree.
    Q_PROPERTY(QString distanceUnit READ distanceUnit NOTIFY changed)
    // " " and the catalogue's watt text.
    Q_PROPERTY(QString avgPowerUnit READ avgPowerUnit NOTIFY changed)

public:
    using QObject::QObject;

    // Shows the summary summary as they stand, in the distance unit of the settings document.
    void show(const OverviewSlots& summary, const SettingsState& settings, const QString& watt);

    QString workouts() const { return m_workouts; }
    QString distance() const { return m_distance; }
    QString totalTime() const { return m_totalTime; }
    QString avgPower() const { return m_avgPower; }
    QString distanceUnit() const { return m_distanceUnit; }
    QString avgPowerUnit() const { return m_avgPowerUnit; }

signals:
    void changed();

private:
    QString m_workouts, m_distance, m_totalTime, m_avgPower, m_distanceUnit, m_avgPowerUnit;
};

}  // namespace sw
