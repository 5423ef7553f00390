// The ride details `recode_detail` (a ride of `myRecord`) and `recode_detail_2` (a ride of
// `myTrainRecord`): the ride at `nowShowRecord`, as the history opened it, with a title of its
// kind and start and the ride's value list. Home goes back to the history; Share hands the
// ride's files to the mail composer.
#pragma once

#include <QString>

#include "core/riderecord.h"
#include "core/sceneids.h"
#include "screens/chartpanel.h"
#include "screens/ridevalues.h"
#include "screens/scenecontroller.h"

namespace sw {

struct DetailVariant {
    const char* scene;
    RideKind kind;
    const char* history;  // where Home goes
};

inline constexpr DetailVariant kPowerDetail{scene::recode_detail, RideKind::PowerMeter,
                                            scene::recode};
inline constexpr DetailVariant kTrainerDetail{scene::recode_detail_2, RideKind::Trainer,
                                              scene::recode_2};

class RideDetail : public sw::SceneController {
    Q_OBJECT
    // The kind of ride, three blanks and `nowShowDate`: "Biking   19/03/14   4:22  p.m".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(sw::RideValues* values READ values CONSTANT)
    Q_PROPERTY(sw::ChartPanel* chart READ chart CONSTANT)

public:
    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s), settings(s), chart(s) {}
        Navigation& nav;
        const SettingsState& settings;
        ChartPanel::Parts chart;
    };

    RideDetail(AppContext& app, Parts parts, const DetailVariant& variant);

    void create() override;

    QString title() const { return m_title; }
    RideValues* values() { return &m_values; }
    ChartPanel* chart() { return &m_chart; }
    const ValueList& valueList() const { return m_values.list(); }

    Q_INVOKABLE void home();
    void backKey() override { home(); }
    Q_INVOKABLE void share();

signals:
    void titleChanged();

private:
    Parts m_parts;
    DetailVariant m_variant;
    RideRecord m_record;
    QString m_title;
    RideValues m_values;
    ChartPanel m_chart;
};

}  // namespace sw
