// The rows of a ride history as a list model. Texts are made when a view asks for a row,
// so a history of thousands of rides costs only the rows scrolled into view.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "core/riderecord.h"

namespace sw {

struct HistoryRowTexts {
    QString date;      // "2019/03/14   4:22  p.m"
    QString time;      // riding time, H:MM:SS
    QString distance;  // " km" or " mi"
    QString speed;     // average speed, " km/h" or " mi/h"
};

// The texts of one row; `miles` is `switchKmMi` 2.
HistoryRowTexts historyRowTexts(const RideRecord& record, bool miles);

class HistoryRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { DateRole = Qt::UserRole + 1, TimeRole, DistanceRole, SpeedRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The month of row `row` (from 1) as "2019/03", from the start stamp of its ride; "" for
    // a row that does not exist or a stamp without one.
    QString monthText(int row) const;
    // All rows anew, one per record in list order.
    void reset(std::vector<RideRecord> records, bool miles);

private:
    std::vector<RideRecord> m_records;
    bool m_miles = false;
};

}  // namespace sw
