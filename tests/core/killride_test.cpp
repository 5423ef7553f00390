// A seeded ride with pauses, on either side, killed with SIGKILL at a random moment; the next
// start finds it and Saves it (or Resumes it and ends it): the record is that of the same ride
// ended at the same last sample, member by member, its activity files the same to the byte;
// a resumed ride is one ride whose paused time holds the time away. The suite runs a few
// dozen kills; SPOKEWISE_KILLS=N (`make kill-test`, `make recovery-test`) runs N.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "core/riderecovery.h"
#include "core/settings.h"
#include "killchild.h"
#include "recoveredride.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using recoverfx::CoreOver;
using recoverfx::kFirstSecond;

// A start over `dir` as the app makes it: the settings document loaded.
struct StartOver : CoreOver {
    explicit StartOver(const std::string& dir) : CoreOver(dir) {
        effects.wall = kFirstSecond;
        effects.local = toLocalTime(effects.wall);
        loadSettings(ctx, "en_US", returnTime(effects.local));
    }
};

void expectSaved(const std::string& dir, const InterruptedRide& ride, unsigned seed) {
    StartOver next(dir);
    ASSERT_TRUE(saveInterruptedRide(next.ctx, ride));
    corefx::TempDataDir referenceDir;
    StartOver reference(referenceDir.path());
    recoverfx::rideToLineAndEnd(reference, reference.effects, seed, ride.kept->side,
                                ride.kept->lines);
    const RideRecord got = rideRecordAt(next.state.decoded, ride.kept->side, 1);
    recoverfx::expectSameRecord(got, rideRecordAt(reference.state.decoded, ride.kept->side, 1));
    for (const char* extension : {".fit", ".tcx"}) {
        const std::string name = got.date + extension;
        EXPECT_EQ(corefx::readText(dir + "/" + name), corefx::readText(referenceDir.file(name)))
            << name;
    }
    EXPECT_TRUE(interruptedRides(next.ctx).empty());
}

void expectResumed(const std::string& dir, const InterruptedRide& ride) {
    StartOver next(dir);
    const KeptRide& kept = *ride.kept;
    const double pausedBefore =
        kept.pauseSeconds + (kept.playing == Playing::Paused ? kept.at - kept.osTimePause_s : 0);
    next.effects.wall = kept.at + 600;
    ASSERT_TRUE(resumeInterruptedRide(next.ctx, ride));
    ASSERT_TRUE(rideResume(next.ctx));
    next.effects.wall += 5;
    ASSERT_TRUE(rideConfirmEnd(next.ctx, kept.side));
    ASSERT_EQ(next.state.decoded.rides(kept.side)->size(), 1u);
    const RideRecord record = rideRecordAt(next.state.decoded, kept.side, 1);
    EXPECT_EQ(record.date, ride.stamp);
    EXPECT_NEAR(record.pasueTime, pausedBefore + 600, 1);
    EXPECT_TRUE(interruptedRides(next.ctx).empty());
}

TEST(KillDuringRide, TheNextStartGetsTheRideBack) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 60000);

    const int aimed = killfx::killsAimed(24);
    int kills = 0, saved = 0, resumed = 0;
    const auto start = killfx::Clock::now();
    while (kills < aimed && killfx::Clock::now() - start < killfx::timeLimit(aimed)) {
        corefx::TempDataDir dir;
        const unsigned rideSeed = random();
        const bool trainer = kills % 2 == 1;
        SCOPED_TRACE(testing::Message() << "kill " << kills + 1 << ", ride seed " << rideSeed);
        killfx::Child child({SW_RIDE_KILL_LOOP, dir.path(), std::to_string(rideSeed),
                             trainer ? "trainer" : "powerMeter", std::to_string(kFirstSecond)});
        ASSERT_TRUE(child.ready());
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(child.kill()) << "the ride loop stopped by itself";
        ++kills;

        StartOver next(dir.path());
        const std::vector<InterruptedRide> rides = interruptedRides(next.ctx);
        // Killed before its first moment was kept: a ride of no samples, nothing to get back.
        if (rides.empty()) continue;
        ASSERT_EQ(rides.size(), 1u);
        ASSERT_TRUE(rides[0].kept);
        EXPECT_EQ(rides[0].kept->side, trainer ? RideKind::Trainer : RideKind::PowerMeter);
        if (kills % 4 == 3) {
            expectResumed(dir.path(), rides[0]);
            ++resumed;
        } else {
            expectSaved(dir.path(), rides[0], rideSeed);
            ++saved;
        }
        if (testing::Test::HasFailure()) break;
    }
    std::cout << kills << " kills during rides: " << saved << " saved, " << resumed << " resumed\n";
    EXPECT_GE(kills, aimed / 5);
    EXPECT_GT(saved, 0);
}

}  // namespace
}  // namespace sw
