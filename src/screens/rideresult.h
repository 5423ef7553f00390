// The ride result screen: the summary of the ride just stored, as the ride's value list, with
// Home back to the dashboard and Share handing the ride's files to the mail composer.
// One controller serves both sides: `result` shows the first record of `myRecord`,
// `result_2` the first of `myTrainRecord`.
#pragma once

#include "core/riderecord.h"
#include "screens/chartpanel.h"
#include "screens/ridevalues.h"
#include "screens/scenecontroller.h"

namespace sw {

class RideResult : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(bool trainer READ trainer CONSTANT)
    Q_PROPERTY(sw::RideValues* values READ values CONSTANT)
    Q_PROPERTY(sw::ChartPanel* chart READ chart CONSTANT)

public:
    enum class Side { PowerMeter, Trainer };

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : settings(s), chart(s) {}
        const SettingsState& settings;
        ChartPanel::Parts chart;
    };

    RideResult(AppContext& app, Parts parts, Side side);

    void create() override;
    void didHide() override;

    bool trainer() const { return m_side == Side::Trainer; }
    RideValues* values() { return &m_values; }
    ChartPanel* chart() { return &m_chart; }
    const ValueList& valueList() const { return m_values.list(); }

    Q_INVOKABLE void home();
    void backKey() override { home(); }
    Q_INVOKABLE void share();

private:
    Parts m_parts;
    RideKind kind() const { return trainer() ? RideKind::Trainer : RideKind::PowerMeter; }

    Side m_side;
    RideValues m_values;
    ChartPanel m_chart;
};

}  // namespace sw
