/*
 * Turns clamped linear progress into eased progress: at 0.5, OutCubic gives 1 - 0.125 = 0.875 and
 * OutQuart gives 0.9375.
 */
#include "runtime/easing.h"

#include <algorithm>

namespace sw {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1.0 - t;
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::OutCubic:
            return 1.0 - u * u * u;
        case Easing::OutQuart:
            return 1.0 - u * u * u * u;
    }
    return t;
}

}  // namespace sw
