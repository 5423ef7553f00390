// The app as the creator named inside its activity files, the same in FIT and in TCX.
#pragma once

#include <cstdint>
#include <string_view>

namespace sw {

inline constexpr std::string_view kCreatorName = "Spokewise";
inline constexpr std::int64_t kCreatorProduct = 1;
inline constexpr std::int64_t kCreatorSerial = 0x53574B31;

struct CreatorVersion {
    int major = 0;
    int minor = 0;
};

// The app's version ("1.2.3" gives 1 and 2).
CreatorVersion creatorVersion();

}  // namespace sw
