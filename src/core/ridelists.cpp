/*
 * Reads and changes the two ride lists by kind and position. Reading takes a null list as one
 * without rides, while inserting first puts a list of the recovered records in its place. Getting
 * and removing a single ride share one bounds check, and the overview's sums go over the indexed
 * rides without decoding their records.
 */
#include "core/ridelists.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace sw {

namespace {

const StoredRide* rideAt(const SettingsDocument& doc, RideKind kind, int position) {
    const StoredRideList* list = doc.rides(kind);
    // Position 1 is index 0. Without the lower test, position 0 would pass the size test and
    // `position - 1` would wrap around to a huge index.
    if (!list || position < 1 || static_cast<std::size_t>(position) > list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(position - 1)];
}

// The records a damaged list field still holds: an object keyed "1", "2", ... (a list
// written as a map) gives its object members in key order; a lone record gives itself.
nlohmann::json recoveredRecords(const nlohmann::json& damaged) {
    nlohmann::json list = nlohmann::json::array();
    if (!damaged.is_object()) return list;
    // Tested before the members are searched: a lone record is an object too, and its nested
    // `dateTable` would otherwise be taken for a record.
    if (RideRecord::looksLikeRecord(damaged)) {
        list.push_back(damaged);
        return list;
    }
    // False sorts before true, so numeric keys come first: "10", "b", "2" give 2, 10, b. A
    // multimap keeps entries with equal keys, such as all the non-numeric ones, in the order they
    // were added. The pointers refer into `damaged`, which outlives the map.
    std::multimap<std::pair<bool, long long>, const nlohmann::json*> ordered;
    for (const auto& [key, value] : damaged.items()) {
        if (!value.is_object()) continue;
        char* end = nullptr;
        const long long n = std::strtoll(key.c_str(), &end, 10);
        // The whole key has to be digits that were read: "12" is numeric, "12a" is not. An empty
        // key needs its own test, since parsing stops at its terminator too.
        const bool numeric = !key.empty() && *end == '\0';
        // Numeric keys by their value, the others after them in document order.
        ordered.emplace(std::pair{!numeric, numeric ? n : 0}, &value);
    }
    for (const auto& entry : ordered) list.push_back(*entry.second);
    return list;
}

}  // namespace

std::vector<RideRecord> rideRecords(const SettingsDocument& doc, RideKind kind) {
    std::vector<RideRecord> out;
    const StoredRideList* list = doc.rides(kind);
    if (!list) return out;
    out.reserve(list->size());
    for (const StoredRide& ride : list->rides()) out.push_back(ride.record());
    return out;
}

std::size_t rideCount(const SettingsDocument& doc, RideKind kind) {
    const StoredRideList* list = doc.rides(kind);
    return list ? list->size() : 0;
}

RideRecord rideRecordAt(const SettingsDocument& doc, RideKind kind, int position) {
    const StoredRide* ride = rideAt(doc, kind, position);
    return ride ? ride->record() : RideRecord{};
}

bool removeRideRecord(SettingsDocument& doc, RideKind kind, int position) {
    // This check also covers a null list, which the erase below relies on.
    if (!rideAt(doc, kind, position)) return false;
    doc.rides(kind)->erase(static_cast<std::size_t>(position - 1));
    return true;
}

void insertRideRecord(SettingsDocument& doc, RideKind kind, const RideRecord& record) {
    // The old value is copied out before `set` replaces the field, so the recovery works on its
    // own copy. The insertion below needs the list to be there by then.
    if (!doc.rides(kind)) {
        const std::string field = rideListField(kind);
        const nlohmann::json damaged =
            doc.fields().contains(field) ? doc.fields().at(field) : nlohmann::json();
        doc.set(field, recoveredRecords(damaged));
    }
    doc.rides(kind)->insertFirst(StoredRide::fromJson(record.toJson()));
}

bool stampStored(const SettingsDocument& doc, const std::string& stamp) {
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        const StoredRideList* list = doc.rides(kind);
        if (list && std::any_of(list->rides().begin(), list->rides().end(),
                                [&](const StoredRide& ride) { return ride.date == stamp; }))
            return true;
    }
    return false;
}

OverviewTotals rideTotalsAfter(const SettingsDocument& doc, RideKind kind, std::int64_t limit) {
    OverviewTotals totals;
    const StoredRideList* list = doc.rides(kind);
    if (!list) return totals;
    for (const std::size_t i : list->startedAfter(limit)) {
        const StoredRide& ride = (*list)[i];
        totals.workouts += 1;
        totals.distance += ride.distance;
        totals.time += ride.time;
        // A sum, not a mean: rides of 200 W and 100 W give 300 with `workouts` 2, so a mean needs
        // the division by `workouts`.
        totals.avgPower += ride.avgPower;
    }
    return totals;
}

}  // namespace sw
