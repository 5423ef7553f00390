// The FIT activity file of a stored ride, the form that training logs and sites read first:
// file id and creator, the timer events of Play, Pause, Resume and Stop, one record per second
// of riding, one lap and one session with the ride's totals, and the activity.
#pragma once

#include <string>

#include "core/bytesink.h"
#include "core/rideexport.h"

namespace sw {

// The file's bytes. Record values come from the samples (the last of each second), the lap
// and session figures from the totals; with an FTP of 0 the session leaves out Normalized
// Power, Intensity Factor and Training Stress Score.
std::string encodeFitActivity(const RideExport& ride);
// The same bytes handed to `sink` a block at a time, never held whole; false when the sink
// refused a block.
bool writeFitActivity(const RideExport& ride, const ByteSink& sink);

}  // namespace sw
