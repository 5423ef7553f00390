// The detail of a workout `workoutDetail`: its name, steps, total time and the Training
// Stress Score it gives at the profile's FTP, its profile, and Ride, which opens the trainer
// screen with the plan loaded: refused while a ride runs, and for a plan in shares of FTP
// while the profile has none.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "core/sceneids.h"
#include "core/workoutplan.h"
#include "screens/scenecontroller.h"

namespace sw {

class WorkoutDetail : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString totalTime READ totalTime CONSTANT)
    Q_PROPERTY(QString expectedTss READ expectedTss CONSTANT)
    Q_PROPERTY(QStringList steps READ steps CONSTANT)
    Q_PROPERTY(QVariantList columns READ columns CONSTANT)

public:
    static constexpr int kProfileColumns = 96;

    struct Parts {
        explicit Parts(AppState& s) : nav(s), ride(s), settings(s) {}
        Navigation& nav;
        const RideState& ride;
        const SettingsState& settings;
    };

    WorkoutDetail(AppContext& app, Parts parts);

    void didShow() override;

    QString name() const { return m_name; }
    QString totalTime() const { return m_totalTime; }
    QString expectedTss() const { return m_expectedTss; }
    QStringList steps() const { return m_steps; }
    QVariantList columns() const { return m_columns; }

    Q_INVOKABLE void rideWorkout();
    Q_INVOKABLE void goBack();
    void backKey() override { goBack(); }

private:
    void alert(const char* key);

    Parts m_parts;
    std::optional<WorkoutPlan> m_plan;
    QString m_name, m_totalTime, m_expectedTss;
    QStringList m_steps;
    QVariantList m_columns;
};

}  // namespace sw
