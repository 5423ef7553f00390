/*
 * Checks how rideTimeline lays a recorded ride out in UTC seconds: one point a second, pauses in
 * order and inside the ride, and an end that covers every sample. The ride() helper builds the
 * export, and points() reduces the result to offsets from the start, so the tables can be read in
 * small numbers. The start is stored as local time, so each test fixes the time zone before it
 * compares seconds.
 */
#include "core/rideexport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ridefixture.h"

namespace sw {
namespace {

using ridefx::at;
using ridefx::ScopedTimeZone;

// 2019-03-14 16:22:05 in UTC.
constexpr std::int64_t kStart = 1552580525;

// time is the riding time and paused the sum of the pauses; start + time + paused gives the
// nominal end of the ride.
RideExport ride(RideKind kind, std::vector<double> secs, std::vector<PauseInterval> pauses,
                double time, double paused) {
    RideExport r;
    r.kind = kind;
    r.start = at(2019, 3, 14, 16, 22, 5);
    for (std::size_t i = 0; i < secs.size(); ++i) {
        ExportSample s;
        s.secs = secs[i];
        s.power = static_cast<double>(i);  // names the sample
        r.samples.push_back(s);
    }
    r.pauses = std::move(pauses);
    r.totals.time = time;
    r.totals.pasueTime = paused;
    return r;
}

// Points as (seconds after the start, index of the sample).
std::vector<std::pair<std::int64_t, std::size_t>> points(const RideTimeline& line) {
    std::vector<std::pair<std::int64_t, std::size_t>> out;
    for (const TrackPoint& p : line.points) out.emplace_back(p.utc - line.start, p.sample);
    return out;
}

TEST(RideTimeline, OnePointPerSecondFromTheLastSampleOfIt) {
    ScopedTimeZone zone("UTC");
    struct Case {
        const char* label;
        RideExport ride;
        std::vector<std::pair<std::int64_t, std::size_t>> expected;
    };
    // In the first row the samples at 0.25, 0.5 and 0.75 all fall into second 0, and the last one,
    // index 2, stands for it; second 2 has no sample and gets no point. In the third row 1.5 comes
    // after 2 and is dropped, while 2.5 replaces 2 as the sample of second 2. In the trainer row
    // riding second 3 moves on by 5 to 8, and riding second 6 by 5 + 2 to 13.
    const std::vector<Case> table = {
        {"power meter: elapsed seconds, four samples a second",
         ride(RideKind::PowerMeter, {0.25, 0.5, 0.75, 1, 1.25, 3.5}, {}, 4, 0),
         {{0, 2}, {1, 4}, {3, 5}}},
        {"power meter: a pause changes nothing, its seconds run on",
         ride(RideKind::PowerMeter, {0.5, 8.5}, {{kStart + 3, kStart + 8}}, 4, 5),
         {{0, 0}, {8, 1}}},
        {"samples before the start or running backwards are left out",
         ride(RideKind::PowerMeter, {-1, 2, 1.5, 2.5, 3}, {}, 4, 0),
         {{2, 3}, {3, 4}}},
        {"trainer: riding seconds move on by each pause begun at or before them",
         ride(RideKind::Trainer, {0, 2, 3, 4, 6},
              {{kStart + 3, kStart + 8}, {kStart + 10, kStart + 12}}, 7, 7),
         // pause 1 begins at riding second 3, pause 2 at riding second 10 - 5 = 5
         {{0, 0}, {2, 1}, {8, 2}, {9, 3}, {13, 4}}},
        {"trainer without pauses: riding seconds are wall seconds",
         ride(RideKind::Trainer, {0, 0, 1}, {}, 2, 0),
         {{0, 1}, {1, 2}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.label);
        const RideTimeline line = rideTimeline(c.ride);
        EXPECT_EQ(line.start, kStart);
        EXPECT_EQ(points(line), c.expected);
    }
}

// Four pauses go in unsorted and three come out: the one that lies wholly before the start is
// dropped.
TEST(RideTimeline, EndAndPausesAreKeptWithinTheRide) {
    ScopedTimeZone zone("UTC");
    // Riding 10 s and paused 6 s: the ride ends 16 s after the start.
    const RideTimeline line = rideTimeline(ride(RideKind::PowerMeter, {},
                                                {{kStart + 12, kStart + 20},
                                                 {kStart + 2, kStart + 4},
                                                 {kStart + 3, kStart + 6},
                                                 {kStart - 5, kStart - 1}},
                                                10, 6));
    EXPECT_EQ(line.end, kStart + 16);
    ASSERT_EQ(line.pauses.size(), 3u);
    EXPECT_EQ(line.pauses[0].start, kStart + 2);  // sorted
    EXPECT_EQ(line.pauses[0].end, kStart + 4);
    EXPECT_EQ(line.pauses[1].start, kStart + 4);  // its overlap cut off
    EXPECT_EQ(line.pauses[1].end, kStart + 6);
    EXPECT_EQ(line.pauses[2].end, kStart + 16);  // clipped at the end

    // A sample past the nominal end moves the end to it.
    EXPECT_EQ(rideTimeline(ride(RideKind::PowerMeter, {20.5}, {}, 10, 0)).end, kStart + 20);
}

TEST(RideTimeline, StartIsTheLocalStartInTheProcessTimeZone) {
    // Central European rules: one hour ahead of UTC, two from the last Sunday in March to the last
    // Sunday in October. 14 March still has winter time, so the start is 3600 s earlier than the
    // same reading in UTC; July has summer time.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    RideExport winter = ride(RideKind::PowerMeter, {}, {}, 0, 0);
    EXPECT_EQ(rideTimeline(winter).start, kStart - 3600);
    RideExport summer = winter;
    summer.start = at(2019, 7, 14, 16, 22, 5, true);
    EXPECT_EQ(rideTimeline(summer).start, 1563114125);  // 14:22:05 UTC
}

}  // namespace
}  // namespace sw
