// A ride's samples as one mean a riding second, the base of its chart, best efforts and power
// zones. The sample log's first column is the time; a jump in it of more than kPauseJump is a
// pause, which takes no riding time: the sample after it starts the next riding second. Lines
// come as the devices send them (several a second, or a second left out now and then), so a
// second's value is the mean of its lines, and a second without lines holds the one before.
#pragma once

#include <cstddef>
#include <vector>

#include "core/exportsample.h"

namespace sw {

// Longer than any gap between a riding meter's lines, shorter than a rider's stop.
inline constexpr double kPauseJump = 3.0;

struct RidingSeconds {
    std::vector<double> power, cad, hr, kmh, balance;
    // The riding seconds that follow a pause, ascending.
    std::vector<std::size_t> pauses;
    std::size_t size() const { return power.size(); }
};

RidingSeconds ridingSeconds(const std::vector<ExportSample>& samples);

}  // namespace sw
