// What a host's mail handler may know of the ride it mails: a copy of the stored record, the
// unit switch and the rider's language, never the settings document itself. The app hands
// the hosts a lookup that makes the view of a sample file's ride; the body's facts are
// written from it, so the mail says what the ride's screens say.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/catalogue.h"
#include "core/riderecord.h"
#include "core/state.h"

namespace sw {

struct RideMailView {
    RideRecord record;
    bool miles = false;  // `switchKmMi` 2
    Catalogue lang;      // the rider's language
};

// The view of the ride whose sample file is `sampleFile`; nullopt when it is none.
using RideMailLookup = std::function<std::optional<RideMailView>(const std::string& sampleFile)>;

// The view of the stored ride (power meter or trainer) whose sample file is `sampleFile`.
std::optional<RideMailView> rideMailView(const AppState& state, const std::string& sampleFile);

// The body's facts, one line each, each ended by a line feed: the start as the history row
// writes it, the distance, riding and paused time, average and Normalized Power and TSS
// ("---" for these two without an FTP), in the rider's units and language.
std::string rideMailFacts(const RideMailView& view);

}  // namespace sw
