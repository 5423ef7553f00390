#include "host/pedalstroke.h"

#include <gtest/gtest.h>

#include <numeric>

namespace sw {
namespace {

TEST(PedalStroke, PushCarriesThePowerAndTheUpStrokeDragsWithTheRidersWeight) {
    struct Case {
        double crank, cadence, mass;
    };
    const Case cases[] = {{55, 80, 60}, {90, 87, 60}, {170, 95, 60}, {90, 87, 90}, {300, 110, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.crank << " W, " << c.cadence << " rpm, " << c.mass << " kg");
        const auto s = pedalStroke(c.crank, c.cadence, c.mass);
        EXPECT_NEAR(std::accumulate(s.begin(), s.end(), 0.0), c.crank, 1e-9);
        // Clockwise from the top: the push peaks in the second sector, past three o'clock
        // the third still pushes, the up-stroke (fourth to sixth) gives back little or drags.
        EXPECT_GT(s[1], s[2]);
        EXPECT_GT(s[2], s[0]);
        for (int k : {3, 4, 5}) EXPECT_LT(s[k], s[0]) << k;
        EXPECT_LT(s[4], 0);
    }
    const auto light = pedalStroke(90, 87, 60);
    const auto heavy = pedalStroke(90, 87, 90);
    EXPECT_LT(heavy[4], light[4]) << "a heavier leg drags more";
    const auto easy = pedalStroke(90, 87, 60);
    const auto hard = pedalStroke(170, 87, 60);
    EXPECT_GT(hard[4], easy[4]) << "a hard effort pulls up";
}

TEST(PedalStroke, NothingWhileTheCrankStands) {
    for (auto s : {pedalStroke(0, 90, 60), pedalStroke(150, 0, 60), pedalStroke(-5, 90, 60)})
        for (double p : s) EXPECT_EQ(p, 0);
}

}  // namespace
}  // namespace sw
