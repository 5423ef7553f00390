/*
 * Presents stored rides as list rows, making the texts from the ride each time a view asks and
 * keeping none of them. The list and its unit are swapped together inside a model reset, so the
 * rows never mix kilometres and miles.
 */
#include "screens/historyrows.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/ridedate.h"

namespace sw {

HistoryRowTexts historyRowTexts(const StoredRide& ride, bool miles) {
    // Cut down to a tenth of a kilometre before any conversion, so 12.37 km counts as 12.3 in both
    // units. The average speed is not cut here.
    const double km = floorTo(ride.distance, 0.1);
    const auto text = [](double x, const char* unit) {
        return QString::fromStdString(formatNumber(x) + unit);
    };
    return {QString::fromStdString(rideDateText(ride.date)),
            QString::fromStdString(timeText(ride.time)),
            miles ? text(inMiles(km), " mi") : text(km, " km"),
            miles ? text(inMiles(ride.avgSpeed), " mi/h") : text(ride.avgSpeed, " km/h")};
}

int HistoryRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rides.size());
}

QVariant HistoryRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // All four texts are built for every role asked, so a row showing four of them runs this four
    // times.
    const HistoryRowTexts texts =
        historyRowTexts(m_rides[static_cast<std::size_t>(index.row())], m_miles);
    switch (role) {
        case DateRole:
            return texts.date;
        case TimeRole:
            return texts.time;
        case DistanceRole:
            return texts.distance;
        case SpeedRole:
            return texts.speed;
        default:
            return {};
    }
}

QHash<int, QByteArray> HistoryRows::roleNames() const {
    return {{DateRole, "dateText"},
            {TimeRole, "timeText"},
            {DistanceRole, "distanceText"},
            {SpeedRole, "speedText"}};
}

QString HistoryRows::monthText(int row) const {
    // Rows count from 1 here, unlike the model's own indexes, hence the subtraction below.
    if (row < 1 || row > rowCount()) return {};
    const std::string& stamp = m_rides[static_cast<std::size_t>(row - 1)].date;
    // The length is tested first because the scan reads six characters. A stamp starting with
    // 201903 gives 2019/03.
    const bool dated =
        stamp.size() >= 6 &&
        std::all_of(stamp.begin(), stamp.begin() + 6, [](char c) { return c >= '0' && c <= '9'; });
    return dated ? QString::fromStdString(stamp.substr(0, 4) + "/" + stamp.substr(4, 2))
                 : QString();
}

void HistoryRows::show(const StoredRideList& rides, bool miles) {
    // A list that changed is a new one: the same one is the same rides.
    if (rides.share() == m_rides.share() && miles == m_miles) return;
    // A change of unit alone also resets the model, since it alters the distance and speed of
    // every row.
    beginResetModel();
    m_rides = rides;
    m_miles = miles;
    endResetModel();
}

}  // namespace sw
