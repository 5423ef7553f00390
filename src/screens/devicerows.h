// The rows of the sensor connection list as a list model. A refresh changes the rows that
// stay in place rather than making them anew, so a touch held on a row survives it.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace sw {

struct DeviceRow {
    QString name;
    double strength = 0;  // dBm; 999 for a connected device
    bool connected = false;
    int bars = 5;  // signal bars at full opacity
    bool operator==(const DeviceRow&) const = default;
};

class DeviceRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, StrengthRole, ConnectedRole, BarsRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void replace(std::vector<DeviceRow> rows);
    const std::vector<DeviceRow>& items() const { return m_rows; }

private:
    std::vector<DeviceRow> m_rows;
};

}  // namespace sw
