// A ride's best efforts (the highest mean power over a span of riding time) and its time in
// the seven power zones, both over the ride's riding seconds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace sw {

// 5 s, 1 min, 5 min, 20 min, 60 min.
inline constexpr std::array<std::size_t, 5> kBestEffortSeconds{5, 60, 300, 1200, 3600};
inline constexpr std::size_t kBest20MinIndex = 3;
using BestEfforts = std::array<std::optional<double>, kBestEffortSeconds.size()>;

// The highest mean of `power` over each span; nullopt for a span longer than the ride.
BestEfforts bestEfforts(const std::vector<double>& power);

// 95 % of the best 20 minutes in whole watts (brought down); nullopt for a shorter ride.
std::optional<double> ftpEstimate(const BestEfforts& best);

// The zones' upper ends in % of FTP: (0, 55], (55, 75], ..., the last without one.
inline constexpr std::array<double, 6> kZoneTops{55, 75, 90, 105, 120, 150};
using ZoneSeconds = std::array<std::size_t, kZoneTops.size() + 1>;

// The seconds spent in each zone; a second without power is in none. All zero without FTP.
ZoneSeconds zoneSeconds(const std::vector<double>& power, double ftp);

}  // namespace sw
