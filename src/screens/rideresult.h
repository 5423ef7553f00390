// The ride result screen: the summary of the ride just stored, as titled sections of values,
// with Home back to the dashboard and Share handing the ride's sample file to the mail
// composer. One controller serves both sides: `result` shows the first record of `myRecord`,
// `result_2` the first of `myTrainRecord`. The value list builder is kept apart from the
// scene so that every screen showing a stored ride fills its list the same way.
#pragma once

#include <QString>
#include <QVariantList>
#include <string>
#include <vector>

#include "core/riderecord.h"
#include "screens/scenecontroller.h"

namespace sw {

class Catalogue;

struct ResultRow {
    QString name;  // objectName of the value text, from the row's catalogue key
    QString title;
    QString value;
};

struct ResultSection {
    QString title;
    std::vector<ResultRow> rows;
};

struct ValueListOptions {
    bool miles = false;         // `switchKmMi` 2
    bool balanceRows = true;    // trainer rides leave both balance rows at "0"
    bool energyFromCal = true;  // the kJ row from `cal`; else from `avgPower` × `time`
};

struct ValueList {
    std::vector<ResultSection> sections;
    bool ftpTipShown = false;  // the record has no FTP
    QString ftpTip;
    QString ftpTipFields;
};

// The list of a stored ride.
ValueList buildValueList(const RideRecord& record, const Catalogue& lang,
                         const ValueListOptions& options);

class RideResult : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(bool trainer READ trainer CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY listChanged)
    Q_PROPERTY(bool ftpTipShown READ ftpTipShown NOTIFY listChanged)
    Q_PROPERTY(QString ftpTip READ ftpTip NOTIFY listChanged)
    Q_PROPERTY(QString ftpTipFields READ ftpTipFields NOTIFY listChanged)

public:
    enum class Side { PowerMeter, Trainer };

    RideResult(AppContext& app, Side side);

    void create() override;
    void didHide() override;

    bool trainer() const { return m_side == Side::Trainer; }
    // Sections as {title, rows: [{name, title, value}]} for the view.
    QVariantList sections() const;
    bool ftpTipShown() const { return m_list.ftpTipShown; }
    QString ftpTip() const { return m_list.ftpTip; }
    QString ftpTipFields() const { return m_list.ftpTipFields; }
    const ValueList& valueList() const { return m_list; }

    Q_INVOKABLE void home();
    Q_INVOKABLE void share();

signals:
    void listChanged();

private:
    // The newest record of this side's list; an empty record when the list is empty.
    RideRecord record() const;

    Side m_side;
    ValueList m_list;
};

}  // namespace sw
