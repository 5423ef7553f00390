/*
 * Cuts a start stamp at fixed positions into display text; text of any other shape passes through
 * unchanged.
 */
#include "core/ridedate.h"

#include <algorithm>
#include <cctype>

namespace sw {

bool isRideStamp(const std::string& stamp) {
    return stamp.size() == 14 && std::all_of(stamp.begin(), stamp.end(),
                                             [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string rideDateText(const std::string& stamp) {
    if (!isRideStamp(stamp)) return stamp;
    // The digit check above keeps std::stoi from throwing here.
    const int hour = std::stoi(stamp.substr(8, 2));
    // 0 and 12 both read 12; the half of the day decides a.m or p.m.
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    // The stamp's last two digits are left out: 20190314162205 gives "2019/03/14   4:22  p.m".
    return stamp.substr(0, 4) + "/" + stamp.substr(4, 2) + "/" + stamp.substr(6, 2) + "   " +
           std::to_string(shown) + ":" + stamp.substr(10, 2) + (hour >= 12 ? "  p.m" : "  a.m");
}

std::string shortRideDateText(const std::string& stamp) {
    return isRideStamp(stamp) ? rideDateText(stamp).substr(2) : stamp;
}

}  // namespace sw
