/*
 * Checks three easing curves at both ends and at two points between: the out curves give 1 - (1 -
 * t)^n, so at one half the cubic is 1 - 0.125 = 0.875 and the quartic 1 - 0.0625 = 0.9375.
 */
#include "runtime/easing.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(Easing, EndPointsAndMiddle) {
    struct Case {
        Easing easing;
        const char* name;
        double half;
        double quarter;
    };
    const Case cases[] = {
        {Easing::Linear, "linear", 0.5, 0.25},
        {Easing::OutCubic, "outCubic", 0.875, 1 - 0.75 * 0.75 * 0.75},
        {Easing::OutQuart, "outQuart", 0.9375, 1 - 0.75 * 0.75 * 0.75 * 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ease(c.easing, 0.0), 0.0);
        EXPECT_DOUBLE_EQ(ease(c.easing, 1.0), 1.0);
        EXPECT_DOUBLE_EQ(ease(c.easing, 0.5), c.half);
        EXPECT_DOUBLE_EQ(ease(c.easing, 0.25), c.quarter);
    }
}

}  // namespace
}  // namespace sw
