// The two ride histories of the settings document, `myRecord` and `myTrainRecord`, read and
// changed by kind, so that no screen spells their field names. Positions count from 1, the
// newest ride first, as the history list shows them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/riderecord.h"

namespace sw {

const char* rideListField(RideKind kind);

// Every record of the list; a list that is missing or not a list holds none.
std::vector<RideRecord> rideRecords(const nlohmann::json& doc, RideKind kind);
std::size_t rideCount(const nlohmann::json& doc, RideKind kind);
// The record at `position`; an empty record (no date) when there is none there.
RideRecord rideRecordAt(const nlohmann::json& doc, RideKind kind, int position);
// Removes the record at `position`; the later ones move up. False when there is none there.
bool removeRideRecord(nlohmann::json& doc, RideKind kind, int position);

// Whether a record of either history has this start stamp as its `date`.
bool stampStored(const nlohmann::json& doc, const std::string& stamp);

}  // namespace sw
