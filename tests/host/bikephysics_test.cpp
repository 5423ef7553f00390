/*
 * Drives a BikePhysics tick by tick with chosen power and cadence and checks the speed and held
 * power that come out. The small load builders make what a test passes to setTrainer, and ride
 * then feeds constant legs, so the bike's state carries over from one ride call to the next. The
 * spin-up test replaces the constant legs with a RiderModel that is told the bike's speed after
 * each tick, which closes the loop between the two.
 */
#include "host/bikephysics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/ridermodel.h"

namespace sw {
namespace {

constexpr double kStep = 0.25;  // the simulated host's tick

TrainerLoad erg(int watts) {
    TrainerLoad load;
    load.ergWatts = watts;
    return load;
}

// A positive wind blows against the rider and a negative one from behind, in metres per second.
TrainerLoad sim(double gradePercent, double windMps = 0) {
    TrainerLoad load;
    load.simulation = true;
    load.gradePercent = gradePercent;
    load.windMps = windMps;
    return load;
}

TrainerLoad resistance(int level) {
    TrainerLoad load;
    load.resistance = level;
    return load;
}

// Steps a bike for `seconds` under a steady rider; the last held power (or 0).
double ride(BikePhysics& bike, double seconds, double watts, double cadence) {
    // The duration becomes a whole number of ticks: 0.5 s gives 2 steps, 4.5 s gives 18.
    for (int i = 0; i < std::lround(seconds / kStep); ++i) bike.step(kStep, watts, cadence);
    return bike.heldPower().value_or(0);
}

// ERG holds its target after a response of about a second, never in one step, and no more than
// the brake can take at the cadence.
TEST(BikePhysics, ErgSettlesOnItsTargetAsFarAsTheCadenceLets) {
    struct Case {
        const char* name;
        int target;
        double cadence, fromWatts;
        double expected;  // after 5 s
    };
    const Case cases[] = {
        {"250 W at 90 rpm, from below", 250, 90, 180, 250},
        {"250 W at 90 rpm, from above", 250, 90, 340, 250},
        {"150 W at 80 rpm", 150, 80, 200, 150},
        {"600 W at 40 rpm: the brake's limit", 600, 40, 80, BikePhysics::ergLimit(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BikePhysics bike;
        // Starts the bike away from the target, so that ERG has a distance to cover: 180 to 250 W
        // in the first case.
        bike.cruise(c.fromWatts, c.cadence);
        bike.setTrainer(erg(c.target));
        const double afterHalf = ride(bike, 0.5, c.fromWatts, c.cadence);
        // After two ticks the power must still be more than 10 % off, so for 250 W anything from
        // 225 to 275 W fails.
        EXPECT_GT(std::abs(afterHalf - c.expected), 0.1 * c.expected) << "a response, not a jump";
        // Goes on with the same bike, so the 0.5 s and 4.5 s add up to the 5 s of `expected`.
        const double afterFive = ride(bike, 4.5, c.fromWatts, c.cadence);
        EXPECT_NEAR(afterFive, c.expected, 0.02 * c.expected);
    }
    // These bounds keep the table meaningful: 250 W at 90 rpm is well under the limit, while 600 W
    // at 40 rpm is above it and must end at the limit instead.
    EXPECT_GT(BikePhysics::ergLimit(90), 800);
    EXPECT_LT(BikePhysics::ergLimit(40), 300);
}

// The rider's watts are 0 on both bikes, so cadence alone tells them apart, and the speeds must
// stand in the ratio 95 / 70, about 1.357.
TEST(BikePhysics, ErgSpeedFollowsTheLegsInOneGear) {
    BikePhysics slow, fast;
    for (BikePhysics* b : {&slow, &fast}) b->setTrainer(erg(200));
    ride(slow, 20, 0, 70);
    ride(fast, 20, 0, 95);
    EXPECT_NEAR(fast.speedKmh() / slow.speedKmh(), 95.0 / 70, 0.01);
    EXPECT_NEAR(fast.speedKmh(), 32, 3);
}

// Steady speeds at 200 W: the simulated road for the rider's mass, the bare flywheel with its
// brake. A 60 kg rider does about 31 km/h on the flat.
TEST(BikePhysics, LoadAndMassSetTheSteadySpeed) {
    struct Case {
        const char* name;
        // With nullopt the bike has no trainer load and rides the road; its range is the same as
        // that of SIM 0 %.
        std::optional<TrainerLoad> load;
        double massKg;
        double lo, hi;  // km/h
    };
    const Case cases[] = {
        {"road, flat", std::nullopt, 60, 29, 33},
        {"SIM 0 %", sim(0), 60, 29, 33},
        {"SIM 5 %", sim(5), 60, 15, 20},
        {"SIM 5 %, 90 kg", sim(5), 90, 11, 14.5},
        {"SIM 0 %, head wind 5 m/s", sim(0, 5), 60, 18, 24},
        {"SIM 0 %, tail wind 5 m/s", sim(0, -5), 60, 38, 45},
        {"resistance 0", resistance(0), 60, 30, 38},
        {"resistance 50", resistance(50), 60, 15, 21},
        {"resistance 100", resistance(100), 60, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BikePhysics bike;
        bike.setSetup({c.massKg, 2096});
        bike.setTrainer(c.load);
        ride(bike, 180, 200, 88);
        EXPECT_GT(bike.speedKmh(), c.lo);
        EXPECT_LT(bike.speedKmh(), c.hi);
        // No load here sets ergWatts, so no power may be held.
        EXPECT_FALSE(bike.heldPower().has_value());
    }
}

// Two fresh bikes get the same legs and differ in grade alone; at each power the 5 % climb must
// cost more than 5 km/h.
TEST(BikePhysics, SimSlopeSlowsTheSamePower) {
    for (double watts : {120.0, 200.0, 350.0}) {
        SCOPED_TRACE(watts);
        BikePhysics flat, climb;
        flat.setTrainer(sim(0));
        climb.setTrainer(sim(5));
        ride(flat, 180, watts, 88);
        ride(climb, 180, watts, 88);
        EXPECT_LT(climb.speedKmh(), flat.speedKmh() - 5);
    }
}

// The rider sprints the bare flywheel up and stops pedalling; it coasts down by its own
// losses, faster with the brake on.
TEST(BikePhysics, SpinUpThenTheFlywheelCoasts) {
    double coastAtLevel[2] = {};
    const int levels[2] = {0, 30};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(levels[run]);
        // Both runs use the same seed and spin up at resistance 0, so the brake level set for the
        // coast is what separates their times.
        SimRandom random(9);
        RiderModel rider(random);
        BikePhysics bike;
        bike.setTrainer(resistance(0));
        bike.cruise(rider.power(), rider.cadence());
        rider.startSpinUp();
        double top = 0;
        // The cap of 240 ticks, 60 s, ends the loop even if the rider does not reach Coast; the
        // assertion after it then fails.
        for (int i = 0; i < 60 * 4 && rider.phase() != RiderModel::Phase::Coast; ++i) {
            // The bike moves first on the rider's present power, then the rider reacts to the new
            // speed.
            bike.step(kStep, rider.power(), rider.cadence());
            rider.step(kStep, bike.speedKmh());
            top = std::max(top, bike.speedKmh());
        }
        ASSERT_EQ(rider.phase(), RiderModel::Phase::Coast);
        EXPECT_GT(top, 47);
        bike.setTrainer(resistance(levels[run]));
        for (int k = 0; k < 90 * 4 && bike.speedKmh() >= 10; ++k) {
            bike.step(kStep, rider.power(), rider.cadence());
            rider.step(kStep, bike.speedKmh());
            ASSERT_EQ(rider.power(), 0);
            ASSERT_EQ(rider.cadence(), 0);
        }
        EXPECT_LT(bike.speedKmh(), 10);
        // Read before endCoast, which puts the rider back to Riding.
        coastAtLevel[run] = rider.coastSeconds();
        rider.endCoast();
        EXPECT_EQ(rider.phase(), RiderModel::Phase::Riding);
    }
    EXPECT_GT(coastAtLevel[0], 12) << "a flywheel coasts for a while";
    EXPECT_LT(coastAtLevel[0], 35);
    EXPECT_LT(coastAtLevel[1], coastAtLevel[0] - 3) << "the brake shortens it";
}

}  // namespace
}  // namespace sw
