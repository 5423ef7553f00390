/*
 * Runs a seeded rider in quarter-second steps and checks its ranges over an hour, the lag of heart
 * rate behind power, and the split of power over twelve crank sectors. Each test builds its own
 * random source and rider, so no state passes between tests. Values are read after a step, since
 * they describe the moment that step ended.
 */
#include "host/ridermodel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sw {
namespace {

constexpr double kStep = 0.25;

TEST(RiderModel, AnHourOfRidingStaysInItsRanges) {
    SimRandom random(11);
    RiderModel rider(random);
    double sumPower = 0, maxPower = 0, minPower = 1e9;
    const int steps = 3600 * 4;
    for (int i = 0; i < steps; ++i) {
        rider.step(kStep, 30);
        sumPower += rider.power();
        maxPower = std::max(maxPower, rider.power());
        minPower = std::min(minPower, rider.power());
        ASSERT_GE(rider.cadence(), 80);
        ASSERT_LE(rider.cadence(), 95);
        ASSERT_GE(rider.leftBalance(), 48);
        ASSERT_LE(rider.leftBalance(), 52);
        ASSERT_GT(rider.heartRate(), 70);
        ASSERT_LT(rider.heartRate(), 200);
    }
    // The mean alone would also pass for a constant 180 W; the two extremes below show that the
    // power varies.
    EXPECT_NEAR(sumPower / steps, 180, 20);
    EXPECT_GT(maxPower, 250) << "efforts";
    EXPECT_LT(minPower, 150) << "recoveries";
}

TEST(RiderModel, HeartRateFollowsPowerWithALag) {
    SimRandom random(5);
    RiderModel rider(random);
    rider.setDemand(120.0);
    for (int i = 0; i < 600 * 4; ++i) rider.step(kStep, 30);
    const double low = rider.heartRate();
    rider.setDemand(320.0);
    // Twelve steps are 3 s: enough for power to pass 300 W, too short for the heart to follow.
    for (int i = 0; i < 3 * 4; ++i) rider.step(kStep, 30);
    EXPECT_GT(rider.power(), 300) << "the trainer's power, held";
    EXPECT_LT(rider.heartRate() - low, 10) << "the heart lags";
    for (int i = 0; i < 120 * 4; ++i) rider.step(kStep, 30);
    EXPECT_GT(rider.heartRate() - low, 50);
}

// Each sector carries its share of the revolution's work, so a crank's six add up to its power
// (give or take the rounding and scatter of six numbers).
TEST(RiderModel, SectorsAddUpToEachCranksPower) {
    SimRandom random(4);
    RiderModel rider(random);
    for (int i = 0; i < 200; ++i) {
        rider.step(kStep, 30);
        const auto s = rider.sectorPowers();
        double right = 0, left = 0;
        for (int k = 0; k < 6; ++k) right += s[k];
        for (int k = 6; k < 12; ++k) left += s[k];
        // The balance is the left share in percent: 180 W at 48 gives 86.4 W left and 93.6 W
        // right.
        const double leftPower = rider.power() * rider.leftBalance() / 100;
        EXPECT_NEAR(left, leftPower, 10);
        EXPECT_NEAR(right, rider.power() - leftPower, 10);
    }
}

}  // namespace
}  // namespace sw
