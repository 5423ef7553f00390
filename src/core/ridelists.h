// The two ride histories of the settings document, `myRecord` and `myTrainRecord`, read and
// changed by kind, so that no screen spells their field names. Positions count from 1, the
// newest ride first, as the history list shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/riderecord.h"
#include "core/settingsdocument.h"

namespace sw {

// Every record of the list; a list that is missing or not a list holds none.
std::vector<RideRecord> rideRecords(const SettingsDocument& doc, RideKind kind);
std::size_t rideCount(const SettingsDocument& doc, RideKind kind);
// The record at `position`; an empty record (no date) when there is none there.
RideRecord rideRecordAt(const SettingsDocument& doc, RideKind kind, int position);
// Removes the record at `position`; the later ones move up. False when there is none there.
bool removeRideRecord(SettingsDocument& doc, RideKind kind, int position);
// Puts `record` first in its list. A list member that is no list is replaced by the
// records found in it.
void insertRideRecord(SettingsDocument& doc, RideKind kind, const RideRecord& record);

// Whether a record of either history has this start stamp as its `date`.
bool stampStored(const SettingsDocument& doc, const std::string& stamp);

// The positions (from 0) of the rides of the list that started strictly after `limit`, in
// list order, with what the four-week overview adds up of them.
struct OverviewTotals {
    double workouts = 0, distance = 0, time = 0, avgPower = 0;
};
OverviewTotals rideTotalsAfter(const SettingsDocument& doc, RideKind kind, std::int64_t limit);

}  // namespace sw
