// The value list of a stored ride: titled sections of titled values, the FTP tip under them.
// The result screens and the ride details show it, built by one row table and shown by one
// view component (RideValueList.qml), so that every screen fills and draws it the same way.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

#include "core/riderecord.h"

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
    bool miles = false;       // `switchKmMi` 2
    bool balanceRows = true;  // trainer rides leave both balance rows at "0"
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

// The list as the view binds to it.
class RideValues : public QObject {
    Q_OBJECT
    // Sections as {title, rows: [{name, title, value}]}.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(bool ftpTipShown READ ftpTipShown NOTIFY changed)
    Q_PROPERTY(QString ftpTip READ ftpTip NOTIFY changed)
    Q_PROPERTY(QString ftpTipFields READ ftpTipFields NOTIFY changed)

public:
    explicit RideValues(QObject* parent = nullptr) : QObject(parent) {}

    void fill(const RideRecord& record, const Catalogue& lang, const ValueListOptions& options);
    const ValueList& list() const { return m_list; }

    QVariantList sections() const;
    bool ftpTipShown() const { return m_list.ftpTipShown; }
    QString ftpTip() const { return m_list.ftpTip; }
    QString ftpTipFields() const { return m_list.ftpTipFields; }

signals:
    void changed();

private:
    ValueList m_list;
};

}  // namespace sw
