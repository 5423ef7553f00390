// The rows of a ride history as a list model over the stored-ride index the loader builds:
// nothing is decoded to show a row, and texts are made only when a view asks for a row, so a
// history of any length opens in the same time and costs only the rows scrolled into view.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include "core/storedrides.h"

namespace sw {

struct HistoryRowTexts {
    QString date;      // "2019/03/14   4:22  p.m"
    QString time;      // riding time, H:MM:SS
    QString distance;  // " km" or " mi"
    QString speed;     // average speed, " km/h" or " mi/h"
};

// The texts of one row; `miles` is `switchKmMi` 2.
HistoryRowTexts historyRowTexts(const StoredRide& ride, bool miles);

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
    // One row per ride in list order. The list as shown already, in the same units, keeps the
    // rows as they are.
    void show(const StoredRideList& rides, bool miles);

private:
    StoredRideList m_rides;
    bool m_miles = false;
};

}  // namespace sw
