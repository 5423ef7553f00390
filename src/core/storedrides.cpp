#include "core/storedrides.h"

#include <algorithm>

#include "core/jsonencoder.h"
#include "core/jsonkernel.h"
#include "core/localtime.h"

namespace sw {

namespace {

constexpr std::pair<std::string_view, double StoredRide::*> kFigures[] = {
    {"distance", &StoredRide::distance},
    {"time", &StoredRide::time},
    {"avgPower", &StoredRide::avgPower},
    {"avgSpeed", &StoredRide::avgSpeed},
};

}  // namespace

std::int64_t instantWithCalendarDst(LocalTime t) {
    // Away from a change of offset the calendar's flag is that of the one candidate.
    if (const auto steady = steadyLocalInstant(t)) return steady->at;
    std::int64_t at = fromLocalTime(t);
    const bool dst = toLocalTime(at).isdst;
    if (dst != t.isdst) {
        t.isdst = dst;
        at = fromLocalTime(t);
    }
    return at;
}

std::optional<std::int64_t> rideStart(const RideRecord& record) {
    if (!record.dateTable) return std::nullopt;
    return rideStart(*record.dateTable, record.dstStored);
}

std::int64_t rideStart(const LocalTime& dateTable, bool dstStored) {
    return dstStored ? fromLocalTime(dateTable) : instantWithCalendarDst(dateTable);
}

std::int64_t rideStart(const LocalTime& dateTable, bool dstStored, SteadyLocalTimes& times) {
    // Away from a change of offset both conversions give its one instant, unless the table's
    // own flag is not the one in force there.
    const auto steady = times.instant(dateTable);
    if (steady && (!dstStored || steady->isdst == dateTable.isdst)) return steady->at;
    return rideStart(dateTable, dstStored);
}

std::string paddedString(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + kParserPadding);
    out = bytes;
    return out;
}

StoredRide StoredRide::fromBytes(std::shared_ptr<const std::string> owner, std::string_view bytes,
                                 const RideRecord& record) {
    StoredRide ride;
    ride.owner = std::move(owner);
    ride.bytes = bytes;
    ride.start = rideStart(record);
    ride.distance = record.distance;
    ride.time = record.time;
    ride.avgPower = record.avgPower;
    ride.avgSpeed = record.avgSpeed;
    ride.date = record.date;
    return ride;
}

StoredRide StoredRide::fromJson(const nlohmann::json& element) {
    auto owner = std::make_shared<std::string>(paddedString(encodeJson(element)));
    const std::string_view bytes = *owner;
    return fromBytes(std::move(owner), bytes, RideRecord::fromJson(element));
}

RideRecord StoredRide::record() const {
    if (bytes.empty() || bytes.front() != '{') return {};
    const std::size_t room = owner->data() + owner->capacity() - bytes.data();
    RideRecord record;
    if (jsonKernel().readRecord(bytes, room, record)) return record;
    // Bytes of ours that the fast reader does not take (keys out of its order and the like).
    return RideRecord::fromJson(toJson());
}

nlohmann::json StoredRide::toJson() const {
    return nlohmann::json::parse(bytes);
}

double StoredRide::*StoredRide::figureNamed(std::string_view key) {
    // The first byte first: this runs for every member of every stored ride read by key.
    for (const auto& [name, figure] : kFigures)
        if (!key.empty() && key[0] == name[0] && key == name) return figure;
    return nullptr;
}

double* StoredRide::numberMember(std::string_view key) {
    const auto figure = figureNamed(key);
    return figure ? &(this->*figure) : nullptr;
}

StoredRideList::StoredRideList(std::vector<StoredRide> rides) : m_data(indexed(std::move(rides))) {}

std::shared_ptr<const StoredRideList::Data> StoredRideList::indexed(std::vector<StoredRide> rides) {
    auto data = std::make_shared<Data>();
    data->rides = std::move(rides);
    data->byStart.reserve(data->rides.size());
    for (std::size_t i = 0; i < data->rides.size(); ++i)
        if (const auto& start = data->rides[i].start) data->byStart.emplace_back(*start, i);
    // Positions go in rising, so a stable sort by start alone orders ties by position too: as
    // fast as a sort of the pairs on distinct starts, several times faster where many share one.
    std::stable_sort(data->byStart.begin(), data->byStart.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return data;
}

void StoredRideList::insertFirst(StoredRide ride) {
    std::vector<StoredRide> rides;
    rides.reserve(size() + 1);
    rides.push_back(std::move(ride));
    rides.insert(rides.end(), m_data->rides.begin(), m_data->rides.end());
    m_data = indexed(std::move(rides));
}

void StoredRideList::erase(std::size_t i) {
    std::vector<StoredRide> rides = m_data->rides;
    rides.erase(rides.begin() + static_cast<std::ptrdiff_t>(i));
    m_data = indexed(std::move(rides));
}

std::vector<std::size_t> StoredRideList::startedAfter(std::int64_t limit) const {
    const auto& index = m_data->byStart;
    auto first = std::upper_bound(index.begin(), index.end(), std::pair{limit, SIZE_MAX});
    std::vector<std::size_t> positions;
    for (auto it = first; it != index.end(); ++it) positions.push_back(it->second);
    std::sort(positions.begin(), positions.end());
    return positions;
}

}  // namespace sw
