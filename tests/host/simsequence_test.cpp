// The simulated host's own streams through the core, under the rules the Bluetooth host's
// sequences keep: rides with a dropped and restored link and a gap past every event time's
// period, checked after every event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/corefixture.h"
#include "core/ridecontrol.h"
#include "hosttest.h"
#include "support/ridingrules.h"

namespace sw::test {
namespace {

struct Stretch {
    const char* step;  // "ride", "drop" (the link) or "link" (again)
    double ms;
};

struct SimRide {
    const char* label;
    const char* device;  // name prefix
    RideKind kind;
    std::vector<Stretch> stretches;
};

TEST(SimulatedSequence, EveryEventKeepsTheRidingRules) {
    const SimRide cases[] = {
        {"trainer: 40 s, a 70 s dropout, 40 s",
         "Bre",
         RideKind::Trainer,
         {{"ride", 40000}, {"drop", 70000}, {"link", 0}, {"ride", 40000}}},
        {"newer crank pair: 30 s, a 70 s dropout, 30 s",
         "Vantorin_P",
         RideKind::PowerMeter,
         {{"ride", 30000}, {"drop", 70000}, {"link", 0}, {"ride", 30000}}},
        {"single unit: 100 s", "Vantorin_s", RideKind::PowerMeter, {{"ride", 100000}}},
    };
    for (const SimRide& c : cases) {
        SCOPED_TRACE(c.label);
        HostHarness h;
        corefx::CoreHarness app;
        app.state.decoded["circum"] = 2096;
        h.host.setRiderSetup({75, 2096});
        const std::string uid = deviceNamed(c.device).uid;
        h.connect(uid);
        ASSERT_TRUE(ridePlay(app.ctx, c.kind));
        support::RidingRules rules;
        int samples = 0;
        h.host.setEventSink([&](const NativeEvent& e) {
            app.dispatcher.handlePause(e);
            samples += e.mode == "training" || e.mode == "msg";
            EXPECT_EQ(rules.broken(app.state), "") << e.mode << " " << e.kt.dump();
        });
        for (const Stretch& s : c.stretches) {
            if (s.step == std::string("drop")) h.send("BLEclose", uid);
            if (s.step == std::string("link")) h.connect(uid);
            h.run(s.ms);
        }
        EXPECT_GT(samples, 50);
    }
}

}  // namespace
}  // namespace sw::test
