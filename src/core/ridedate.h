// A ride's start stamp as the history and the ride detail show it: "2019/03/14   4:22  p.m",
// on a twelve-hour clock (midnight is 12 a.m, noon 12 p.m).
#pragma once

#include <string>

namespace sw {

// Whether `stamp` is a fourteen-digit start stamp, as every ride the app stores has.
bool isRideStamp(const std::string& stamp);

// The date text of a fourteen-digit stamp. Anything else (a damaged record) is shown as it
// is stored.
std::string rideDateText(const std::string& stamp);
// The same with the year in two digits: "19/03/14   4:22  p.m".
std::string shortRideDateText(const std::string& stamp);

}  // namespace sw
