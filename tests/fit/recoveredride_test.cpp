// A ride with pauses cut as a kill leaves it and Saved at the next start: the SDK reads its
// FIT file whole, with the ride's riding time and a timer stop and start for each pause.
#include <gtest/gtest.h>

#include "core/recoveredride.h"
#include "core/riderecovery.h"
#include "decoders.h"

namespace sw {
namespace {

using nlohmann::json;

TEST(RecoveredRide, SavedRideFitDecodesWithItsPauses) {
    for (const RideKind side : {RideKind::PowerMeter, RideKind::Trainer}) {
        corefx::TempDataDir dir;
        {
            recoverfx::CoreOver run(dir.path());
            run.effects.wall = recoverfx::kFirstSecond;
            support::SeededRide ride(run, run.effects, 21, side);
            ride.start();
            for (int i = 0; i < 2500; ++i) ride.step();
        }
        recoverfx::CoreOver next(dir.path());
        const auto rides = interruptedRides(next.ctx);
        ASSERT_EQ(rides.size(), 1u);
        ASSERT_TRUE(saveInterruptedRide(next.ctx, rides[0]));
        const RideRecord record = rideRecordAt(next.state.decoded, side, 1);
        ASSERT_GT(next.state.pauseIntervals.size(), 0u);

        const json out = fitfx::decodeFit(dir.file(record.date + ".fit"));
        ASSERT_TRUE(out.is_object()) << "the decoder did not run";
        EXPECT_TRUE(out["isFIT"]);
        EXPECT_TRUE(out["integrity"]);
        EXPECT_EQ(out["errors"], json::array());
        const json& m = out["messages"];
        ASSERT_EQ(m["sessionMesgs"].size(), 1u);
        EXPECT_NEAR(m["sessionMesgs"][0]["totalTimerTime"].get<double>(), record.time, 1);
        int stops = 0;
        for (const json& e : m["eventMesgs"]) stops += e["eventType"] == "stop";
        EXPECT_EQ(stops, static_cast<int>(next.state.pauseIntervals.size()));
    }
}

}  // namespace
}  // namespace sw
