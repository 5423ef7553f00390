/*
 * Takes rides through play, pause, resume and end on a harness whose wall clock, local time,
 * alerts and host messages the tests set or inspect. A ride opens with ridePlay, gets its samples
 * from h.event and its seconds from ride(), and is closed by rideConfirmEnd, which puts the
 * finished record at the front of the list for its kind in h.state.decoded. Wall clock and local
 * time are separate values in h.effects: the start stamp follows the local time, the lengths of
 * riding and pausing follow the clock and its ticks. Most cases build a harness of their own, so
 * nothing carries over between them.
 */
#include "core/ridecontrol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/fitactivity.h"
#include "core/numbers.h"
#include "core/rideclock.h"
#include "core/ridelists.h"
#include "core/samplelog.h"
#include "core/samplelogreader.h"
#include "core/storedridefiles.h"
#include "core/tcxactivity.h"
#include "corefixture.h"
#include "ridefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;
using ridefx::at;

// The ride clock over `seconds` seconds: a tick and a wall-clock second each.
void ride(CoreHarness& h, int seconds) {
    // The clock moves one second at a time, not by the whole span at once, so the ride clock ticks
    // in every second, during a pause as well as while riding.
    for (int i = 0; i < seconds; ++i) {
        h.effects.wall += 1;
        rideTick(h.state, h.effects.wall);
    }
}

// What a previous ride leaves behind.
void dirty(AppState& s) {
    // Tables are filled and numbers made non-zero, so that a field a start forgets to clear shows
    // up in the checks.
    for (auto* t :
         {&s.table_power, &s.table_balance, &s.table_cadence, &s.table_speed, &s.table_speed_Moving,
          &s.table_HR, &s.table_every30s_power, &s.table_30s_power})
        *t = {1, 2, 3};
    s.total_30s_power = 6;
    s.totalDistance = 12.5;
    s._maxHR = s._maxPower = s._maxSpeed = s._maxCadence = 99;
    s.liveCadence = s.liveHeartRate = s.livePower = s.workoutSeconds = s.liveSpeed = 7;
    s.livePowerLeft = s.livePowerRight = s.pauseSeconds = 7;
    // This position is handed on instead of cleared: after play the same value is expected in
    // _startTimePosition.
    s._timePosition = 4321.5;
    s.pauseIntervals = {{100, 110}};
}

// Play runs over a state full of old values, once for each kind of ride. The outward difference is
// the GPS_start message, which a power-meter ride sends and a trainer ride does not.
TEST(RideControl, PlayStartsACleanRideWithItsOwnLog) {
    for (const bool withGps : {true, false}) {
        SCOPED_TRACE(withGps ? "power meter" : "trainer");
        CoreHarness h;
        dirty(h.state);
        // Month, day, hour, minute and second have one digit each, so the stamp only comes out as
        // 20160105090307 if every part is padded to two.
        h.effects.local = at(2016, 1, 5, 9, 3, 7);
        // Set apart from the local time: the stamp and file name are checked against local,
        // osTimeStart_s against this value.
        h.effects.wall = 1452000000;
        ASSERT_TRUE(ridePlay(h.ctx, withGps ? RideKind::PowerMeter : RideKind::Trainer));

        const AppState& s = h.state;
        EXPECT_EQ(s._playing, Playing::Riding);
        EXPECT_EQ(s.rideSide, withGps ? RideKind::PowerMeter : RideKind::Trainer);
        EXPECT_EQ(s.startTime, "20160105090307");
        EXPECT_EQ(toJson(s.startTime_table), toJson(h.effects.local));
        EXPECT_EQ(s._path, h.dir.file("20160105090307.csv"));
        // The log must be on disk with its header line as soon as play returns, before the first
        // sample.
        EXPECT_EQ(corefx::readText(s._path), std::string(kSampleLogHeader) + "\n");
        for (const auto* t :
             {&s.table_power, &s.table_balance, &s.table_cadence, &s.table_speed,
              &s.table_speed_Moving, &s.table_HR, &s.table_every30s_power, &s.table_30s_power})
            EXPECT_TRUE(t->empty());
        EXPECT_EQ(s.total_30s_power, 0);
        EXPECT_EQ(s._startTimePosition, 4321.5);
        EXPECT_EQ(s.osTimeStart_s, 1452000000);
        EXPECT_TRUE(s.pauseIntervals.empty());
        for (const double v : {s.totalDistance, s._maxHR, s._maxPower, s._maxSpeed, s._maxCadence,
                               s.liveCadence, s.liveHeartRate, s.livePower, s.workoutSeconds,
                               s.liveSpeed, s.livePowerLeft, s.livePowerRight, s.pauseSeconds})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(h.host.modes(),
                  withGps ? std::vector<std::string>{"GPS_start"} : std::vector<std::string>{});
        if (withGps) {
            EXPECT_EQ(h.host.sent[0].text, nlohmann::json(""));
        }
    }
}

TEST(RideControl, EveryPauseCountsAsPausedTime) {
    struct Case {
        const char* what;
        // Seconds riding and pausing in turn, starting with riding.
        std::vector<int> phases;
        // Expected sums of the phases: those at odd indexes are paused time, those at even indexes
        // riding time.
        double pauseSeconds;
        double workoutSeconds;
    };
    // With {5, 7, 5, 9} the ride pauses for 7 + 9 = 16 s and rides for 5 + 5 = 10 s. A list of
    // even length ends while paused, so its last phase counts only if the end itself closes the
    // running pause.
    const Case cases[] = {
        {"pause after 10 s, resume after 20 s, end 30 s later", {10, 20, 30}, 20, 40},
        {"ended during the pause: the running pause counts", {10, 15}, 15, 10},
        {"two pauses, the second still running", {5, 7, 5, 9}, 16, 10},
        {"no pause", {42}, 0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        h.effects.wall = 1000;
        ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
        for (std::size_t i = 0; i < c.phases.size(); ++i) {
            if (i > 0) {
                // Phase 0 needs no step because play already leaves the ride running. After that
                // an odd index enters a pause and an even one leaves it.
                ASSERT_TRUE(i % 2 == 1 ? ridePause(h.ctx) : rideResume(h.ctx));
            }
            ride(h, c.phases[i]);
        }
        // Called from riding or from a pause, depending on the case; no resume is needed first.
        ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::PowerMeter));

        EXPECT_EQ(h.state._playing, Playing::Stopped);
        EXPECT_EQ(h.state.pauseSeconds, c.pauseSeconds);
        EXPECT_EQ(h.state.workoutSeconds, c.workoutSeconds);
        const nlohmann::json record = h.state.decoded.member("myRecord")[0];
        EXPECT_EQ(record["pasueTime"], c.pauseSeconds);
        EXPECT_EQ(record["time"], c.workoutSeconds);
        // The end also saves the whole table, so what storage loads must equal what is in memory,
        // new record included.
        EXPECT_EQ(h.storage.loadTable("qwerty"), h.state.decoded);
        // GPS_end is the screen's to send, after it has opened the result.
        EXPECT_EQ(h.host.modes(), std::vector<std::string>{"GPS_start"});
    }
}

// Four steps in three states make twelve pairs. Five are allowed: play when stopped, pause when
// riding, resume when paused, and end when riding or paused. The table lists the other seven, and
// each must return false.
TEST(RideControl, StepsOutsideTheirStateChangeNothing) {
    struct Case {
        const char* what;
        // Raw value of Playing; as the labels show, 2 is stopped, 3 riding and 4 paused.
        int playing;
        // A plain function pointer, so ridePause and rideResume fit as they are, while steps that
        // also need a ride kind are wrapped in lambdas without captures.
        bool (*step)(CoreContext&);
    };
    const Case cases[] = {
        {"pause while stopped", 2, ridePause},
        {"resume while stopped", 2, rideResume},
        {"end while stopped", 2,
         [](CoreContext& c) { return rideConfirmEnd(c, RideKind::Trainer); }},
        {"play while riding", 3, [](CoreContext& c) { return ridePlay(c, RideKind::PowerMeter); }},
        {"resume while riding", 3, rideResume},
        {"play while paused", 4, [](CoreContext& c) { return ridePlay(c, RideKind::Trainer); }},
        {"pause while paused", 4, ridePause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        dirty(h.state);
        h.state._playing = static_cast<Playing>(c.playing);
        // With the pause stamped at 500 and the clock at 1000, a resume that ran by mistake would
        // have 500 s to add and could not pass unnoticed.
        h.state.osTimePause_s = 500;
        h.effects.wall = 1000;
        // Taken after the set-up and compared as a whole, so a change to any field that
        // stateToJson writes fails the case.
        const nlohmann::json before = stateToJson(h.state);
        EXPECT_FALSE(c.step(h.ctx));
        EXPECT_EQ(stateToJson(h.state), before);
        EXPECT_TRUE(h.host.sent.empty());
        EXPECT_FALSE(h.storage.loadTable("qwerty").has_value());
    }
}

TEST(RideControl, ResumeAfterTheWallClockWasSetBackAddsNoPause) {
    CoreHarness h;
    h.effects.wall = 5000;
    ridePlay(h.ctx, RideKind::PowerMeter);
    ridePause(h.ctx);
    // Measured plainly, the pause would last 4000 - 5000 = -1000 s. It has to count as 0, and the
    // resume must still succeed, or the ride would stay paused.
    h.effects.wall = 4000;
    ASSERT_TRUE(rideResume(h.ctx));
    EXPECT_EQ(h.state.pauseSeconds, 0);
    EXPECT_EQ(h.state._playing, Playing::Riding);
}

TEST(RideControl, SecondRideStartsCleanWithItsOwnStamp) {
    // Pins the zone, so that the local times and the wall seconds made from them agree on whatever
    // machine runs the test.
    ridefx::ScopedTimeZone zone("UTC");
    CoreHarness h;
    h.effects.local = at(2024, 6, 1, 10, 0, 0);
    h.effects.wall = fromLocalTime(h.effects.local);
    ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
    // Heart rate and distance are sent in the first ride only. The second ride must therefore
    // store 0 for both, and anything else has leaked from the first.
    h.event("HR", "150");
    h.event("GPS", "25.03,121.56,0.5,30");
    // A complete block of 30 samples at 300 W and 15 of an unfinished one at 400 W.
    for (int i = 0; i < 45; ++i) {
        h.event("msg", (i < 30 ? "300" : "400") + std::string(",50,90,") + std::to_string(i));
        ride(h, 1);
    }
    ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::PowerMeter));
    // Copied, because the next play puts its own path into the state.
    const std::string firstLog = h.state._path;

    h.effects.local = at(2024, 6, 1, 11, 0, 0);
    // The first ride already moved the clock by 45 s, so it now stands 3645 s after the first
    // start, while the local time is exactly one hour later. The expected stamp follows the local
    // time.
    h.effects.wall += 3600;
    ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
    EXPECT_EQ(h.state.startTime, "20240601110000");
    EXPECT_NE(h.state._path, firstLog);
    EXPECT_EQ(corefx::readText(h.state._path), std::string(kSampleLogHeader) + "\n");
    // Thirty samples close exactly one block. If the 15 open samples of 400 W were still there, a
    // block would close after only 15 of these, with a mean of (15 × 400 + 15 × 100) / 30 = 250 W
    // instead of 100 W.
    for (int i = 0; i < 30; ++i) {
        h.event("msg", "100,40,80," + std::to_string(100 + i));
        ride(h, 1);
    }
    // The first block holds this ride's samples only, not the last ride's open block.
    EXPECT_EQ(h.state.table_30s_power.values(), std::vector<double>{100});
    ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::PowerMeter));

    const nlohmann::json& list = h.state.decoded.member("myRecord");
    ASSERT_EQ(list.size(), 2u);
    // New records go in at the front, so the latest ride is at index 0.
    const nlohmann::json& second = list[0];
    const nlohmann::json& first = list[1];
    EXPECT_EQ(second["date"], "20240601110000");
    EXPECT_EQ(first["date"], "20240601100000");
    EXPECT_EQ(formatNumber(second["avgPower"]), "100");
    EXPECT_EQ(formatNumber(second["NormalizedPower"]), "100");
    EXPECT_EQ(formatNumber(second["maxPower"]), "100");
    EXPECT_EQ(formatNumber(second["avgHR"]), "0");
    EXPECT_EQ(formatNumber(second["maxHR"]), "0");
    EXPECT_EQ(formatNumber(second["distance"]), "0");
    EXPECT_EQ(formatNumber(second["time"]), "30");
    // The average takes in all 45 samples: (30 × 300 + 15 × 400) / 45 = 333.33. Normalized power
    // uses complete blocks only, so the 15 samples at 400 W leave it at 300.
    EXPECT_EQ(formatNumber(first["avgPower"]), "333.33");
    EXPECT_EQ(formatNumber(first["NormalizedPower"]), "300");
    EXPECT_EQ(formatNumber(first["maxHR"]), "150");
    EXPECT_EQ(formatNumber(first["distance"]), "0.5");
    EXPECT_EQ(formatNumber(first["time"]), "45");
}

// A start in a second whose stamp a stored ride or a sample file already has takes the next
// free second: its own file, `date` and date table; the rest of the ride is as it was.
TEST(RideControl, StartInATakenSecondTakesTheNextFreeOne) {
    ridefx::ScopedTimeZone zone("UTC");
    struct Case {
        const char* what;
        // The three places that can hold a stamp already: the power-meter list, the trainer list
        // and the sample files in the data directory.
        std::vector<std::string> records, trainerRecords, files;
        LocalTime now;
        const char* stamp;
    };
    // Each candidate second is checked against all three places. In the fifth case a record holds
    // 10:00:00 and a file holds 10:00:01, so the ride gets 10:00:02. In the first case only the
    // neighbouring seconds are taken, and the stamp stays put.
    const Case cases[] = {
        {"free second",
         {"20240601095959"},
         {},
         {"20240601100001.csv"},
         at(2024, 6, 1, 10, 0, 0),
         "20240601100000"},
        {"a power-meter ride has it",
         {"20240601100000"},
         {},
         {},
         at(2024, 6, 1, 10, 0, 0),
         "20240601100001"},
        {"a trainer ride has it",
         {},
         {"20240601100000"},
         {},
         at(2024, 6, 1, 10, 0, 0),
         "20240601100001"},
        {"a sample file has it",
         {},
         {},
         {"20240601100000.csv"},
         at(2024, 6, 1, 10, 0, 0),
         "20240601100001"},
        {"the next second is taken too",
         {"20240601100000"},
         {},
         {"20240601100001.csv"},
         at(2024, 6, 1, 10, 0, 0),
         "20240601100002"},
        {"over midnight",
         {"20241231235959"},
         {},
         {},
         at(2024, 12, 31, 23, 59, 59),
         "20250101000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        // trainerRecords starts as a copy of the empty array, so a case without stamps stores an
        // empty list and not null.
        nlohmann::json records = nlohmann::json::array(), trainerRecords = records;
        for (const auto& stamp : c.records) records.push_back({{"date", stamp}});
        for (const auto& stamp : c.trainerRecords) trainerRecords.push_back({{"date", stamp}});
        h.state.decoded.set("myRecord", records);
        h.state.decoded.set("myTrainRecord", trainerRecords);
        // The known text shows later whether the new ride's log has overwritten or added to a file
        // that was there before.
        for (const auto& file : c.files) std::ofstream(h.dir.file(file)) << "kept\n";
        // Going through seconds and back gives the time as a clock would deliver it, with wday and
        // yday worked out from the date.
        h.effects.local = toLocalTime(fromLocalTime(c.now));
        h.effects.wall = fromLocalTime(c.now);
        ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));

        EXPECT_EQ(h.state.startTime, c.stamp);
        EXPECT_EQ(returnTime(h.state.startTime_table), c.stamp);
        EXPECT_EQ(h.state._path, h.dir.file(std::string(c.stamp) + ".csv"));
        EXPECT_EQ(h.state.osTimeStart_s, h.effects.wall) << "the ride's clock is not moved";
        for (const auto& file : c.files) EXPECT_EQ(corefx::readText(h.dir.file(file)), "kept\n");

        ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::PowerMeter));
        // The end has to store the moved stamp, not the second in which play was pressed, and date
        // and date table must agree on it.
        const RideRecord stored = RideRecord::fromJson(h.state.decoded.member("myRecord")[0]);
        EXPECT_EQ(stored.date, c.stamp);
        ASSERT_TRUE(stored.dateTable);
        EXPECT_EQ(returnTime(*stored.dateTable), c.stamp);
    }
    // The later start's wday and yday follow the calendar.
    CoreHarness h;
    // The inner braces are a key and its value, the middle ones the record object and the outer
    // ones the list that holds it.
    h.state.decoded.set("myRecord", {{{"date", "20241231235959"}}});
    h.effects.local = toLocalTime(fromLocalTime(at(2024, 12, 31, 23, 59, 59)));
    ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
    // Weekdays count from Sunday as 1, which makes Wednesday 4. Days of the year count from 1 too,
    // so the step over midnight takes yday from 366, 2024 being a leap year, back to 1.
    EXPECT_EQ(h.state.startTime_table.wday, 4);  // 1 January 2025 was a Wednesday
    EXPECT_EQ(h.state.startTime_table.yday, 1);
}

// The end writes the activity files beside the log, from the stored record and the samples
// kept while the ride was logged (the same bytes as from the log read back, whatever the lines
// a second), with the pauses on the start stamp's clock; a pause still running at the end
// lasts to the end. On the writer thread they are on disk once it is flushed.
TEST(RideControl, EndWritesTheActivityFilesWithThePausesKept) {
    ridefx::ScopedTimeZone zone("UTC");
    struct Case {
        const char* what;
        RideKind kind;
        bool secondTaken;  // the start moves to the next second, and the pauses with it
        bool endPaused;
        int linesPerSecond = 1;
        bool background = false;  // a fix after the first lines, the files on the writer thread
    };
    const Case cases[] = {
        {"power meter", RideKind::PowerMeter, false, false},
        {"trainer, ended in a pause", RideKind::Trainer, false, true},
        {"start moved a second", RideKind::PowerMeter, true, false},
        {"power meter, 3 lines a second, a late fix, in the background", RideKind::PowerMeter,
         false, false, 3, true},
        {"trainer, 2 lines a second, in the background", RideKind::Trainer, false, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        if (c.background) h.writer.runInBackground();
        h.state.lastGPS_lat = "25.03";  // the last ride's last fix
        h.state.lastGPS_lon = "121.56";
        h.effects.local = at(2024, 6, 1, 10, 0, 0);
        h.effects.wall = fromLocalTime(h.effects.local);
        // A stored ride already has the stamp of this start, so the new one moves to 10:00:01.
        if (c.secondTaken) h.state.decoded.set("myRecord", {{{"date", "20240601100000"}}});
        // The wall second of the start; the expected pauses are counted from it.
        const std::int64_t play = h.effects.wall;
        const bool trainer = c.kind == RideKind::Trainer;
        ASSERT_TRUE(ridePlay(h.ctx, c.kind));
        const auto riding = [&](int seconds) {
            for (int i = 0; i < seconds; ++i) {
                // All lines of a second are sent before the clock moves, so they fall into the
                // same second.
                for (int line = 0; line < c.linesPerSecond; ++line)
                    h.event(trainer ? "training" : "msg",
                            trainer ? "150,80,1,0" : "200,50,90," + std::to_string(i + line));
                ride(h, 1);
            }
        };
        // Counted from play, the ride runs to 10 s, pauses to 30, runs to 35, pauses to 38 and
        // runs to 43; a case ended in a pause goes on to 50. That makes 20 s of riding and 23 or
        // 30 s of pause.
        riding(4);
        if (c.background && !trainer) h.event("GPS", "24.15,120.68,0.01,25");
        riding(6);
        ridePause(h.ctx);
        ride(h, 20);
        rideResume(h.ctx);
        riding(5);
        ridePause(h.ctx);
        ride(h, 3);
        rideResume(h.ctx);
        riding(5);
        if (c.endPaused) {
            ridePause(h.ctx);
            ride(h, 7);
        }
        // Only finished pauses are in the state at this point. The one still running has no end
        // yet and joins the expected list after rideConfirmEnd.
        std::vector<PauseInterval> kept{{play + 10, play + 30}, {play + 35, play + 38}};
        ASSERT_EQ(h.state.pauseIntervals.size(), kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(h.state.pauseIntervals[i].start, kept[i].start);
            EXPECT_EQ(h.state.pauseIntervals[i].end, kept[i].end);
        }
        ASSERT_TRUE(rideConfirmEnd(h.ctx, c.kind));
        h.writer.flush();
        EXPECT_TRUE(h.state.rideSamples.take(0).empty()) << "handed over, not copied";
        if (c.endPaused) kept.push_back({play + 43, play + 50});

        // Positions count from 1 here, unlike the indexes of the JSON list, so this is the newest
        // record, also when an older ride is stored behind it.
        const RideRecord record = rideRecordAt(h.state.decoded, c.kind, 1);
        EXPECT_EQ(record.pasueTime, c.endPaused ? 30 : 23);
        // The state keeps pauses in wall seconds. When the stamp moves a second on, both ends of
        // each pause move with it, so a pause that began 10 s into the ride is still 10 s after
        // the stamped start.
        std::vector<PauseInterval> onStamp = kept;
        for (PauseInterval& p : onStamp) {
            p.start += c.secondTaken ? 1 : 0;
            p.end += c.secondTaken ? 1 : 0;
        }
        const std::string stem = h.dir.file(record.date);
        // The expected export is built from the log on disk and must give the same bytes as the
        // files written at the end. A ride without a fix of its own counts all its lines as before
        // the fix, hence sampleLines as the fallback. With the late fix, 4 s at 3 lines a second
        // make the value 12.
        const RideExport want =
            storedRideExport(record, c.kind, readSampleLog(stem + ".csv").value(),
                             {onStamp, h.state.firstFixLine.value_or(h.state.sampleLines), {}});
        // Only the 20 s of riding send lines; the paused seconds send none.
        EXPECT_EQ(want.samples.size(), 20u * c.linesPerSecond);
        EXPECT_EQ(corefx::readText(stem + ".fit"), encodeFitActivity(want));
        EXPECT_EQ(corefx::readText(stem + ".tcx"), encodeTcxActivity(want));
    }
}

// The ride knows which of its lines came before its own first fix (they carry the fix of the
// ride before) and which devices it was ridden with: those linked at Play and those linked
// while it runs, with the versions they report; a device unlinked mid-ride stays in it.
TEST(RideControl, RideKeepsItsFirstFixLineAndItsDevices) {
    CoreHarness h;
    h.state.lastGPS_lat = "25.03";  // the last ride's last fix
    h.state.lastGPS_lon = "121.56";
    // Linked before play, so the ride must pick it up from the devices linked at its start.
    h.event("BELConnant", "ON,VanR_1,uid1,b");
    h.event("BLE_ver3", "");
    ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
    // Three lines go out before the first fix, so firstFixLine becomes 3, which is also the
    // zero-based index of the first line with a fix of this ride. The second fix must not move it.
    for (int i = 0; i < 3; ++i) h.event("msg", "200,50,90," + std::to_string(i));
    h.event("GPS", "24.15,120.68,0.01,25");
    h.event("GPS", "24.16,120.68,0.01,25");
    h.event("msg", "200,50,90,3");
    h.event("BELConnant", "ON,Strap,uid2,h");
    // Strap, linked just before, is the device expected to take this version.
    h.event("BLE_ver3", "107");
    h.event("BELConnant", "OFF,VanR_1,uid1,b");
    EXPECT_EQ(h.state.sampleLines, 4u);
    EXPECT_EQ(h.state.firstFixLine, std::optional<std::size_t>(3));
    std::vector<std::string> names;
    for (const LinkedDevice& d : h.state.rideDevices) names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<std::string>{"VanR_1", "Strap"}));
    EXPECT_EQ(h.state.rideDevices[1].version, "107");
    // linkedDevices follows the present links and has lost VanR_1, while rideDevices still names
    // both.
    EXPECT_EQ(h.state.linkedDevices.size(), 1u);

    ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::PowerMeter));
    // Linked between the rides. The next ride starts from the links of that moment, so it has
    // Strap and Trainer but no longer VanR_1.
    h.event("BELConnant", "ON,Trainer,uid3,t");
    ASSERT_TRUE(ridePlay(h.ctx, RideKind::Trainer));
    EXPECT_EQ(h.state.sampleLines, 0u);
    EXPECT_FALSE(h.state.firstFixLine);
    names.clear();
    for (const LinkedDevice& d : h.state.rideDevices) names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Strap", "Trainer"}));
}

// An activity file that cannot be written (here a folder holds the TCX's name) is told once a
// run, wholly in the rider's language; the ride itself is stored all the same. A failure on
// the writer thread is told on the UI thread, between frames.
TEST(RideControl, FailedActivityFilesAreToldOnceARun) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "writer thread" : "inline");
        CoreHarness h;
        if (background) h.writer.runInBackground();
        h.state.lang.initial("de");
        // The loop variable hides the ride() helper in this block, so the clock is moved by hand.
        for (int ride = 1; ride <= 2; ++ride) {
            SCOPED_TRACE(ride);
            ASSERT_TRUE(ridePlay(h.ctx, RideKind::PowerMeter));
            // The stamp is known only once play has run, and the folder must be in place before
            // the end writes the files.
            std::filesystem::create_directories(h.dir.file(h.state.startTime + ".tcx"));
            h.effects.wall += 60;
            // The local time follows the clock because the next start takes its stamp from it.
            h.effects.local = toLocalTime(h.effects.wall);
            ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::PowerMeter));
            EXPECT_EQ(h.state.decoded.member("myRecord").size(), static_cast<std::size_t>(ride));
            h.writer.flush();
            // The two files are written independently: the TCX failing must not cost the rider the
            // FIT file.
            EXPECT_TRUE(std::filesystem::exists(h.dir.file(h.state.startTime + ".fit")));
            // A failure on the writer thread waits until this call shows it. In the inline case
            // the end has already raised the alert.
            if (background && ride == 1) {
                EXPECT_TRUE(h.effects.alerts.empty()) << "nothing is shown from the writer";
                reportRideFilesWriterFailure(h.ctx);
            }
            // The list is not emptied between the rides, so it must still hold one alert after the
            // second failure.
            ASSERT_EQ(h.effects.alerts.size(), 1u);
            EXPECT_EQ(h.effects.alerts[0].title, "Hinweis");
            EXPECT_EQ(h.effects.alerts[0].text,
                      "Die Fahrt wurde gespeichert, aber ihre "
                      "Aktivitätsdateien konnten nicht geschrieben werden.");
            EXPECT_EQ(h.effects.alerts[0].buttons, std::vector<std::string>{"OK"});
        }
    }
}

TEST(RideControl, TrainerRideGoesToTheTrainerListWithItsMovingDistance) {
    CoreHarness h;
    h.state.decoded["FTP"] = 200;
    ASSERT_TRUE(ridePlay(h.ctx, RideKind::Trainer));
    // With count and time at 0, the first event already makes one revolution in 2048 ticks, like
    // those that follow.
    h.state.tempCount = "0";
    h.state.tempTime = "0";
    // One revolution of 2096 mm every 2048 ticks: 7.5 km/h (7.5456 brought down).
    for (int i = 1; i <= 240; ++i) {
        // The time wraps at 65536: event 31 sends 63488 and event 32 sends 0, yet the step between
        // them must still count as 2048 ticks. That is one second here, as 2.096 m × 3.6 gives
        // 7.5456 km/h.
        h.event("training", "120,0," + std::to_string(i) + "," + std::to_string(i * 2048 % 65536));
        ride(h, 1);
    }
    ASSERT_TRUE(rideConfirmEnd(h.ctx, RideKind::Trainer));

    EXPECT_TRUE(h.host.sent.empty());
    EXPECT_EQ(h.state.decoded.member("myRecord").size(), 0u);
    const nlohmann::json record = h.state.decoded.member("myTrainRecord").at(0);
    EXPECT_EQ(formatNumber(record["avgSpeedMoving"]), "7.5");
    EXPECT_EQ(formatNumber(record["distance"]), "0.5");  // 240 s at 7.5 km/h
    EXPECT_EQ(formatNumber(h.state.totalDistance), "0.5");
    EXPECT_EQ(formatNumber(record["avgPower"]), "120");
    // The trainer's samples make the blocks: eight of 120 W.
    EXPECT_EQ(formatNumber(record["NormalizedPower"]), "120");
    // Normalized power over FTP: 120 / 200 = 0.6.
    EXPECT_EQ(formatNumber(record["IntensityFactor"]), "0.6");
    // 240 s × 120 W × 0.6 × 100 / (200 W × 3600 s)
    EXPECT_EQ(formatNumber(record["TrainingStressScore"]), "2.4");
    EXPECT_EQ(formatNumber(record["FTP"]), "200");
}

}  // namespace
}  // namespace sw
