// The simulated trainer and pedal stroke as the app sees them: "training" samples read by the
// core's own speed formula and "pie" samples by its own pie levels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/corefixture.h"
#include "core/piepower.h"
#include "hosttest.h"

namespace sw::test {
namespace {

struct SpeedCase {
    const char* name;
    double circumferenceMm;
    const char* command;  // "PWM" level, or an "ERG_SIM" request
    const char* text;
};

// Each "training" sample through the app next to the bike's speed when it was sent.
TEST(SimulatedTrainer, WheelDataGivesTheModelsSpeedThroughTheAppsFormula) {
    const SpeedCase cases[] = {
        {"resistance 20, 2096 mm", 2096, "PWM", "20"},
        {"ERG 250 W, 1800 mm", 1800, "ERG_SIM", "05FA00"},
        {"SIM 5 %, 2300 mm", 2300, "ERG_SIM", "110000F4010000"},
        {"SIM 0 %, 2300 mm", 2300, "ERG_SIM", "11000000000000"},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostHarness h;
        h.host.setRiderSetup({75, c.circumferenceMm});
        h.connect(deviceNamed("Bre").uid);
        h.send(c.command, std::string(c.text));
        h.run(30000);

        corefx::CoreHarness app;
        app.state.decoded["circum"] = c.circumferenceMm;
        int compared = 0;
        h.host.setEventSink([&](const NativeEvent& e) {
            if (e.mode != "training") return;
            const double modelKmh = h.host.bike().speedKmh();
            app.event("training", e.kt);
            // The first sample is measured against the app's counters at 0.
            if (compared++ == 0) return;
            EXPECT_NEAR(app.state.liveSpeed, modelKmh, 0.6) << e.kt.get<std::string>();
        });
        h.run(20000);
        EXPECT_GE(compared, 19);
        EXPECT_GT(app.state.liveSpeed, 8);
    }
}

// A few minutes of riding on a crank pair show every pie level for the rider's weight, and the
// pie changes from one second to the next instead of standing at the top level.
TEST(SimulatedTrainer, PedalStrokeShowsAllSixPieLevels) {
    for (double weight : {60.0, 90.0}) {
        SCOPED_TRACE(weight);
        HostHarness h(3);
        h.host.setRiderSetup({weight, 2096});
        h.connect(deviceNamed("R_V").uid);
        h.run(5 * 60000);

        std::set<int> levels;
        std::set<std::vector<int>> pies;
        int slots = 0, top = 0;
        for (const auto& p : h.of("pie")) {
            std::vector<int> pie;
            for (double power : numbers(p.kt)) pie.push_back(pieLevel(weight, power));
            levels.insert(pie.begin(), pie.end());
            for (int level : pie) top += level == 5;
            slots += static_cast<int>(pie.size());
            pies.insert(pie);
        }
        EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_LT(top, slots / 3) << "the push carries the top level, not the whole turn";
        EXPECT_GT(pies.size(), 20u) << "the pie breathes";
    }
}

TEST(SimulatedTrainer, ASetupNoRiderOrWheelCanHaveKeepsItsDefaults) {
    struct Case {
        RiderSetup given;
        RiderSetup used;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {{82, 2300}, {82, 2300}},   {{0, 0}, {60, 2096}},       {{nan, nan}, {60, 2096}},
        {{1000, 4001}, {60, 2096}}, {{-70, -2096}, {60, 2096}}, {{20, 4000}, {20, 4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.massKg << " kg, " << c.given.circumferenceMm);
        const RiderSetup used = usableSetup(c.given);
        EXPECT_EQ(used.massKg, c.used.massKg);
        EXPECT_EQ(used.circumferenceMm, c.used.circumferenceMm);
    }
}

}  // namespace
}  // namespace sw::test
