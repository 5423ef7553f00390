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
        rider.step(kStep);
        sumPower += rider.power();
        maxPower = std::max(maxPower, rider.power());
        minPower = std::min(minPower, rider.power());
        ASSERT_GE(rider.cadence(), 80);
        ASSERT_LE(rider.cadence(), 95);
        ASSERT_GE(rider.leftBalance(), 48);
        ASSERT_LE(rider.leftBalance(), 52);
        ASSERT_GT(rider.heartRate(), 70);
        ASSERT_LT(rider.heartRate(), 200);
        ASSERT_GT(rider.speedKmh(), 20);
        ASSERT_LT(rider.speedKmh(), 45);
    }
    EXPECT_NEAR(sumPower / steps, 180, 20);
    EXPECT_GT(maxPower, 250) << "efforts";
    EXPECT_LT(minPower, 150) << "recoveries";
}

TEST(RiderModel, HeartRateFollowsPowerWithALag) {
    SimRandom random(5);
    RiderModel rider(random);
    rider.setErgTarget(120.0);
    for (int i = 0; i < 600 * 4; ++i) rider.step(kStep);
    const double low = rider.heartRate();
    rider.setErgTarget(320.0);
    for (int i = 0; i < 5 * 4; ++i) rider.step(kStep);
    EXPECT_GT(rider.power(), 280) << "power answers within seconds";
    EXPECT_LT(rider.heartRate() - low, 10) << "the heart does not";
    for (int i = 0; i < 120 * 4; ++i) rider.step(kStep);
    EXPECT_GT(rider.heartRate() - low, 50);
}

TEST(RiderModel, LoadSlowsTheRider) {
    struct Case {
        const char* name;
        double grade, wind, resistance;
    };
    const Case cases[] = {{"slope", 5, 0, 0}, {"head wind", 0, 5, 0}, {"brake", 0, 0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimRandom a(3), b(3);
        RiderModel flat(a), loaded(b);
        flat.setErgTarget(200.0);
        loaded.setErgTarget(200.0);
        loaded.setGrade(c.grade);
        loaded.setWind(c.wind);
        loaded.setResistance(c.resistance);
        for (int i = 0; i < 60 * 4; ++i) {
            flat.step(kStep);
            loaded.step(kStep);
        }
        EXPECT_NEAR(flat.speedKmh(), 32, 4);
        EXPECT_LT(loaded.speedKmh(), flat.speedKmh() - 5);
    }
}

TEST(RiderModel, SpinUpThenCoast) {
    SimRandom random(9);
    RiderModel rider(random);
    rider.startSpinUp();
    double top = 0;
    int i = 0;
    for (; i < 60 * 4 && rider.phase() != RiderModel::Phase::Coast; ++i) {
        rider.step(kStep);
        top = std::max(top, rider.speedKmh());
    }
    ASSERT_EQ(rider.phase(), RiderModel::Phase::Coast);
    EXPECT_GT(top, 45);
    for (int k = 0; k < 60 * 4 && rider.speedKmh() >= 10; ++k) {
        rider.step(kStep);
        EXPECT_EQ(rider.power(), 0);
        EXPECT_EQ(rider.cadence(), 0);
    }
    EXPECT_LT(rider.speedKmh(), 10);
    EXPECT_GT(rider.coastSeconds(), 8) << "a flywheel coasts for a while";
    EXPECT_LT(rider.coastSeconds(), 40);
    rider.endCoast();
    EXPECT_EQ(rider.phase(), RiderModel::Phase::Riding);
}

TEST(RiderModel, SectorsAddUpToEachCranksPower) {
    SimRandom random(4);
    RiderModel rider(random);
    for (int i = 0; i < 200; ++i) {
        rider.step(kStep);
        const auto s = rider.sectorPowers();
        double right = 0, left = 0;
        for (int k = 0; k < 6; ++k) right += s[k];
        for (int k = 6; k < 12; ++k) left += s[k];
        const double leftPower = rider.power() * rider.leftBalance() / 100;
        EXPECT_NEAR(left / 6, leftPower, 5);
        EXPECT_NEAR(right / 6, rider.power() - leftPower, 5);
    }
}

}  // namespace
}  // namespace sw
