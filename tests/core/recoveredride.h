// What the recovery tests share: a core over a folder of an earlier run, the same seeded ride
// ridden again to the last line an interrupted one kept and ended there, and the comparison
// of two records member by member.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ridelists.h"
#include "core/riderecovery.h"
#include "corefixture.h"
#include "support/seededride.h"

namespace sw::recoverfx {

// The core of a new run over `dir`, as the app starts over its data folder.
struct CoreOver : corefx::CoreRecorders, CoreRoot {
    explicit CoreOver(const std::string& folder)
        : CoreRoot(host, effects, Directories{folder, folder, folder}) {
        state.decoded = completedSettingsDocument(2);
    }
};

inline constexpr std::int64_t kFirstSecond = 1772445600;

// The seeded ride ridden in `h` until its state file holds `lines` lines, then ended with
// Yes, as the rider would have ended it there.
inline void rideToLineAndEnd(CoreRoot& h, support::RecordingEffects& effects, unsigned seed,
                             RideKind side, std::size_t lines) {
    effects.wall = kFirstSecond;
    support::SeededRide ride(h, effects, seed, side);
    ride.start();
    while (h.state.stateLog.lines < lines) ride.step();
    rideConfirmEnd(h.ctx, side);
}

// Averages and NP within 0.5 %, times within 1 s, maxima and the rest exact.
inline void expectSameRecord(const RideRecord& got, const RideRecord& want) {
    EXPECT_EQ(got.date, want.date);
    ASSERT_TRUE(got.dateTable && want.dateTable);
    EXPECT_EQ(toJson(*got.dateTable), toJson(*want.dateTable));
    EXPECT_NEAR(got.time, want.time, 1);
    EXPECT_NEAR(got.pasueTime, want.pasueTime, 1);
    for (const auto member : {&RideRecord::maxHR, &RideRecord::maxPower, &RideRecord::maxSpeed,
                              &RideRecord::maxCadence, &RideRecord::FTP})
        EXPECT_EQ(got.*member, want.*member);
    for (const auto member :
         {&RideRecord::avgPower, &RideRecord::avgHR, &RideRecord::avgCadence, &RideRecord::avgSpeed,
          &RideRecord::avgSpeedMoving, &RideRecord::pedalBalance, &RideRecord::NormalizedPower,
          &RideRecord::distance, &RideRecord::cal, &RideRecord::IntensityFactor,
          &RideRecord::TrainingStressScore})
        EXPECT_LE(std::fabs(got.*member - want.*member), 0.005 * std::fabs(want.*member) + 1e-9);
}

}  // namespace sw::recoverfx
