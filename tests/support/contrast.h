// WCAG 2 contrast: the relative luminance of an sRGB colour and the ratio (L1 + 0.05) /
// (L2 + 0.05) of two colours, lighter over darker, from 1 to 21. Body text needs 4.5.
#pragma once

#include <QString>
#include <algorithm>
#include <cmath>

#include "screens/palette.h"

namespace sw::support {

inline double relativeLuminance(const Rgb& c) {
    const auto linear = [](int channel) {
        const double s = channel / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double contrastRatio(const Rgb& a, const Rgb& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// "#RRGGBB" or "#AARRGGBB" (an opaque colour only: the alpha is left out).
inline Rgb rgbOf(const QString& name) {
    const QString hex = name.right(6);
    return {hex.mid(0, 2).toInt(nullptr, 16), hex.mid(2, 2).toInt(nullptr, 16),
            hex.mid(4, 2).toInt(nullptr, 16)};
}

}  // namespace sw::support
