#include "core/piepower.h"

#include <cmath>

namespace sw {

int pieLevel(double weightKg, double power) {
    const double q = power / (weightKg / 50);
    // NaN fails every comparison and so falls through to 0.
    if (q >= 25) return 5;
    if (q >= 13) return 4;
    if (q >= 5) return 3;
    if (q >= 0) return 2;
    if (q >= -3) return 1;
    return 0;
}

}  // namespace sw
