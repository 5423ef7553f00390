// The ride details `recode_detail` (a ride of `myRecord`) and `recode_detail_2` (a ride of
// `myTrainRecord`): the ride at `nowShowRecord`, as the history opened it, with a title of its
// kind and start and the ride's value list. Home goes back to the history; Share hands the
// ride's files to the mail composer.
#pragma once

#include <QString>

#include "core/riderecord.h"
#include "screens/ridevalues.h"
#include "screens/scenecontroller.h"

namespace sw {

struct DetailVariant {
    const char* scene;
    RideKind kind;
    const char* history;  // where Home goes
};

inline constexpr DetailVariant kPowerDetail{"recode_detail", RideKind::PowerMeter, "recode"};
inline constexpr DetailVariant kTrainerDetail{"recode_detail_2", RideKind::Trainer, "recode_2"};

class RideDetail : public sw::SceneController {
    Q_OBJECT
    // The kind of ride, three blanks and `nowShowDate`: "Biking   19/03/14   4:22  p.m".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(sw::RideValues* values READ values CONSTANT)

public:
    RideDetail(AppContext& app, const DetailVariant& variant);

    void create() override;

    QString title() const { return m_title; }
    RideValues* values() { return &m_values; }
    const ValueList& valueList() const { return m_values.list(); }

    Q_INVOKABLE void home();
    Q_INVOKABLE void share();

signals:
    void titleChanged();

private:
    DetailVariant m_variant;
    RideRecord m_record;
    QString m_title;
    RideValues m_values;
};

}  // namespace sw
