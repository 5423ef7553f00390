// The tyre table: the labels of the tyre-size choice and their wheel circumferences in mm.
// The settings field `cirIndex` (1..15) points into it; entry 15 lets the rider type a
// circumference.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

namespace sw {

inline constexpr std::array<std::string_view, 15> cir_str{
    "650 x 35A", "650 x 38A", "650 x 38B", "700 x 18C", "700 x 19C",
    "700 x 20C", "700 x 23C", "700 x 25C", "700 x 28C", "700 x 30C",
    "700 x 32C", "700 x 35C", "700 x 38C", "700 x 40C", "other",
};

inline constexpr std::array<int, 15> cir_value{
    2090, 2120, 2105, 2070, 2080, 2086, 2096, 2105, 2136, 2146, 2155, 2168, 2180, 2200, 2096,
};

// A circumference a wheel can have: above 0 and at most 4 m. Anything else (a typed text
// that is no number, 0, a slip of the finger) would make every trainer speed nonsense.
inline bool usableCircumference(double mm) {
    return std::isfinite(mm) && mm > 0 && mm <= 4000;
}

}  // namespace sw
