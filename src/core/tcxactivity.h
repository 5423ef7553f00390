// The TCX file of a stored ride (Training Center Database v2, watts and speed in the activity
// extension v2), the second form that training sites read: one Activity, one Lap with the
// ride's totals, a Trackpoint per second of riding, a new Track after each pause.
#pragma once

#include <string>
#include <string_view>

#include "core/bytesink.h"
#include "core/rideexport.h"

namespace sw {

std::string encodeTcxActivity(const RideExport& ride);
// The same bytes handed to `sink` a block at a time, never held whole (a day's ride makes some
// 35 MiB); false when the sink refused a block.
bool writeTcxActivity(const RideExport& ride, const ByteSink& sink);

// `text` with the five characters that XML reserves written as entities.
std::string xmlEscaped(std::string_view text);

}  // namespace sw
