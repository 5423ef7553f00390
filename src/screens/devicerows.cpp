/*
 * Serves the device list to a view and takes in each new list as the smallest set of model signals
 * it can: surplus rows are removed at the end, differing rows are updated in place, and extra rows
 * are appended. Rows are matched by position, not by device.
 */
#include "screens/devicerows.h"

#include <algorithm>

namespace sw {

int DeviceRows::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant DeviceRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const DeviceRow& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case NameRole:
            return row.name;
        case StrengthRole:
            return row.strength;
        case ConnectedRole:
            return row.connected;
        case BarsRole:
            return row.bars;
        default:
            return {};
    }
}

QHash<int, QByteArray> DeviceRows::roleNames() const {
    return {{NameRole, "name"},
            {StrengthRole, "strength"},
            {ConnectedRole, "connected"},
            {BarsRole, "bars"}};
}

void DeviceRows::replace(std::vector<DeviceRow> rows) {
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    if (after < before) {
        // The bounds are inclusive: going from 5 rows to 3 removes rows 3 to 4.
        beginRemoveRows({}, after, before - 1);
        m_rows.resize(static_cast<std::size_t>(after));
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = 0; i < kept; ++i) {
        auto& old = m_rows[static_cast<std::size_t>(i)];
        auto& next = rows[static_cast<std::size_t>(i)];
        if (old == next) continue;
        old = std::move(next);
        if (firstChanged < 0) firstChanged = i;
        lastChanged = i;
    }
    // One signal spans the first to the last difference, so changes in rows 1 and 4 also report 2
    // and 3. An identical list sends nothing.
    if (firstChanged >= 0) emit dataChanged(index(firstChanged), index(lastChanged));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        for (int i = before; i < after; ++i)
            m_rows.push_back(std::move(rows[static_cast<std::size_t>(i)]));
        endInsertRows();
    }
}

}  // namespace sw
