#include "core/besteffort.h"

#include <algorithm>
#include <cmath>

namespace sw {

BestEfforts bestEfforts(const std::vector<double>& power) {
    // A day's seconds of watts add up to some 1e8: doubles keep every window's sum exact to
    // far below a watt.
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    BestEfforts best{};
    for (std::size_t w = 0; w < kBestEffortSeconds.size(); ++w) {
        const std::size_t span = kBestEffortSeconds[w];
        if (power.size() < span) continue;
        double top = -INFINITY;
        for (std::size_t end = span; end <= power.size(); ++end)
            top = std::max(top, prefix[end] - prefix[end - span]);
        best[w] = top / static_cast<double>(span);
    }
    return best;
}

std::optional<double> ftpEstimate(const BestEfforts& best) {
    const std::optional<double>& twenty = best[kBest20MinIndex];
    if (!twenty) return std::nullopt;
    // 95 / 100 rather than 0.95, which binary cannot hold: whole watts stay exact.
    return std::floor(*twenty * 95 / 100);
}

ZoneSeconds zoneSeconds(const std::vector<double>& power, double ftp) {
    ZoneSeconds seconds{};
    if (!(ftp > 0)) return seconds;
    for (const double p : power) {
        if (!(p > 0)) continue;
        const double percent = p / ftp * 100;
        const auto zone = std::lower_bound(kZoneTops.begin(), kZoneTops.end(), percent);
        ++seconds[static_cast<std::size_t>(zone - kZoneTops.begin())];
    }
    return seconds;
}

}  // namespace sw
