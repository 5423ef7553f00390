/*
 * Scales both sides of a size by one factor and rounds only at the end.
 */
#include "app/windowsize.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// Room left for the desktop's own frame and panels.
constexpr double kShareOfDesktop = 0.9;

}  // namespace

QSize fittedWindowSize(QSize logical, QSize available) {
    // Also keeps the divisions below from dividing by zero.
    if (available.isEmpty() || logical.isEmpty()) return logical;
    // 450x800 on 1920x1000: min(4.27, 1.25) * 0.9 = 1.125, giving 506x900.
    const double scale = kShareOfDesktop * std::min(double(available.width()) / logical.width(),
                                                    double(available.height()) / logical.height());
    return {static_cast<int>(std::lround(logical.width() * scale)),
            static_cast<int>(std::lround(logical.height() * scale))};
}

}  // namespace sw
