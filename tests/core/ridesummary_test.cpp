/*
 * Tests the figures worked out when a ride ends and the record that stores them. The cases fill
 * the sample tables and counters of a fresh `AppState`, call `endRide`, and look at the newest
 * entry of the list for that kind of ride. Averages and ratios are cut to two decimals, and a
 * figure that would be negative, infinite or undefined is stored as 0. The later tests cover the
 * record's members, its place in the list, the repair of damaged lists and a save that fails.
 */
#include "core/ridesummary.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "corefixture.h"
#include "ridefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;

// Numbers are compared as formatted text, so a case states exactly the digits expected. Anything
// else is put in angle brackets: a missing member shows as <null> and can never equal a number.
std::string text(const nlohmann::json& j) {
    return j.is_number() ? formatNumber(j.get<double>()) : "<" + j.dump() + ">";
}

// Gives the paths of values that are infinite or NaN, so an empty result means the document holds
// none.
std::vector<std::string> nonFinite(const nlohmann::json& j) {
    std::vector<std::string> paths;
    corefx::collectNonFinite(j, "", paths);
    return paths;
}

// The record that a ride of `kind` puts first in its list.
nlohmann::json newest(const AppState& s, RideKind kind) {
    return s.decoded.member(kind == RideKind::Trainer ? "myTrainRecord" : "myRecord").at(0);
}

TEST(RideSummary, WorkedExamples) {
    struct Case {
        const char* what;
        std::function<void(AppState&)> ride;
        double ftp;
        RideKind kind;
        std::vector<std::pair<const char*, const char*>> stored;
    };
    const Case cases[] = {
        {"blocks 200, 200, 100: fourth root of 1.1e9 brought down",
         [](AppState& s) {
             // The fourth powers are 1.6e9, 1.6e9 and 1e8, with a mean of 1.1e9. Its fourth root
             // is 182.116, cut to 182.11.
             s.table_30s_power = {200, 200, 100};
         },
         0,
         RideKind::PowerMeter,
         {{"NormalizedPower", "182.11"}}},
        {"an hour at NP 182.11 with FTP 200",
         [](AppState& s) {
             // 182.11 / 200 = 0.91055 is stored as 0.91, but the score uses the ratio before it is
             // cut: 0.91055 squared, times 100, is 82.91 for one hour. Starting from 0.91 would
             // give 82.81.
             s.table_30s_power = {200, 200, 100};
             s.workoutSeconds = 3600;
         },
         200,
         RideKind::PowerMeter,
         {{"NormalizedPower", "182.11"},
          {"IntensityFactor", "0.91"},
          {"TrainingStressScore", "82.91"},
          {"FTP", "200"}}},
        {"150 W for an hour",
         [](AppState& s) {
             // 150 W for 3600 s is 540 kJ, and 540 / 4.184 = 129.06.
             s.table_power = SampleTable(std::vector<double>(3600, 150));
             s.workoutSeconds = 3600;
         },
         0,
         RideKind::PowerMeter,
         {{"avgPower", "150"}, {"cal", "129.06"}}},
        {"trainer at 30 km/h for half an hour",
         [](AppState& s) {
             // On the trainer the distance is the moving average times the ride time: 30 km/h for
             // 0.5 h gives 15.
             s.table_speed_Moving = SampleTable(std::vector<double>(1800, 30));
             s.workoutSeconds = 1800;
             s.totalDistance = 14.2;  // the samples' own sum is replaced
         },
         0,
         RideKind::Trainer,
         {{"avgSpeedMoving", "30"}, {"distance", "15"}}},
        {"power meter without GPS",
         [](AppState& s) {
             // Only power is sampled, so the speed tables stay empty. The speeds and the distance
             // must then read 0 while the power average, (100 + 120) / 2, is unaffected.
             s.table_power = {100, 120};
             s.workoutSeconds = 600;
         },
         0,
         RideKind::PowerMeter,
         {{"distance", "0"}, {"avgSpeed", "0"}, {"avgSpeedMoving", "0"}, {"avgPower", "110"}}},
        {"power-meter distance kept as accumulated, not brought down",
         [](AppState& s) { s.totalDistance = 12.3456789; },
         0,
         RideKind::PowerMeter,
         {{"distance", "12.3456789"}}},
        {"averages brought down to 0.01, not rounded",
         [](AppState& s) {
             // The means are chosen so that rounding would show: 140.666 would become 140.67 and
             // 28.9995 would become 29, where cutting gives 140.66 and 28.99.
             s.table_balance = {50, 50, 51};     // 50.333...
             s.table_HR = {140, 141, 141};       // 140.666...
             s.table_cadence = {90.019, 90.01};  // 90.0145
             s.table_speed = {28.999, 29};       // 28.9995
         },
         0,
         RideKind::PowerMeter,
         {{"pedalBalance", "50.33"},
          {"avgHR", "140.66"},
          {"avgCadence", "90.01"},
          {"avgSpeed", "28.99"}}},
        {"maxima and times stored as they stand",
         [](AppState& s) {
             // These are not averages, so they skip the cut to two decimals and go into the record
             // unchanged.
             s._maxHR = 181;
             s._maxPower = 612.5;
             s._maxSpeed = 48.3;
             s._maxCadence = 121;
             s.workoutSeconds = 3725;
             s.pauseSeconds = 65;
         },
         0,
         RideKind::PowerMeter,
         {{"maxHR", "181"},
          {"maxPower", "612.5"},
          {"maxSpeed", "48.3"},
          {"maxCadence", "121"},
          {"time", "3725"},
          {"pasueTime", "65"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case, so that samples and records of one case cannot reach the
        // next.
        CoreHarness h;
        h.state.decoded["FTP"] = c.ftp;
        c.ride(h.state);
        EXPECT_TRUE(endRide(h.ctx, c.kind));
        // `newest` returns a copy, and binding it to a const reference keeps that copy alive until
        // the end of the loop body.
        const nlohmann::json& record = newest(h.state, c.kind);
        for (const auto& [member, expected] : c.stored) {
            SCOPED_TRACE(member);
            EXPECT_EQ(text(record.value(member, nlohmann::json())), expected);
        }
    }
}

TEST(RideSummary, ZeroRuleGivesZeroForEmptyNegativeAndOverflowingTables) {
    struct Case {
        const char* what;
        std::function<void(AppState&)> ride;
    };
    const Case cases[] = {
        {"every table empty", [](AppState&) {}},
        {"negative means",
         [](AppState& s) {
             // `table_30s_power` is left empty here, so the three figures built on it are 0 for
             // want of samples, while the others are 0 because their means are below zero.
             s.table_power = {-40, -20};
             s.table_balance = {-1};
             s.table_HR = {-5};
             s.table_cadence = {-3};
             s.table_speed = {-2};
             s.table_speed_Moving = {-2};
         }},
        {"sums beyond the largest number",
         [](AppState& s) {
             const double huge = std::numeric_limits<double>::max();
             // The fourth power of 1e100 is 1e400, beyond the largest double of about 1.8e308, so
             // the sum overflows to infinity. In the other tables adding two of the largest values
             // is enough.
             s.table_30s_power = {1e100, 1e100};
             for (auto* t : {&s.table_power, &s.table_balance, &s.table_HR, &s.table_cadence,
                             &s.table_speed, &s.table_speed_Moving})
                 *t = {huge, huge};
         }},
    };
    const char* zeroed[] = {"NormalizedPower",
                            "IntensityFactor",
                            "TrainingStressScore",
                            "avgPower",
                            "pedalBalance",
                            "avgHR",
                            "avgCadence",
                            "avgSpeed",
                            "avgSpeedMoving",
                            "cal",
                            "distance"};
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CoreHarness h;
            // FTP and the ride time are set to usable values, so a 0 in the record comes from the
            // tables and not from a missing divisor or a ride of no length.
            h.state.decoded["FTP"] = 250;
            h.state.workoutSeconds = 1200;
            c.ride(h.state);
            endRide(h.ctx, kind);
            const nlohmann::json& record = newest(h.state, kind);
            for (const char* member : zeroed) {
                SCOPED_TRACE(member);
                EXPECT_EQ(text(record.value(member, nlohmann::json())), "0");
            }
        }
    }
}

TEST(RideRecord, FtpZeroStoresZeroRatiosAndTheSavedDocumentLoadsAgain) {
    // An FTP that is zero, negative or not a number at all. Dividing by zero would give infinity,
    // which JSON cannot hold.
    for (const nlohmann::json& ftp : {nlohmann::json(0), nlohmann::json(-10), nlohmann::json("")}) {
        SCOPED_TRACE(ftp.dump());
        CoreHarness h;
        h.state.decoded["FTP"] = ftp;
        h.state.table_30s_power = {200, 200, 100};
        // Two samples stand for an hour: the energy comes from the average power and
        // `workoutSeconds`, not from the number of samples, so `cal` is 129.06 as for 3600 samples
        // of 150 W.
        h.state.table_power = {150, 150};
        h.state.workoutSeconds = 3600;
        ASSERT_TRUE(endRide(h.ctx, RideKind::PowerMeter));

        const auto loaded = h.storage.loadTable("qwerty");
        ASSERT_TRUE(loaded.has_value()) << "the saved document is not valid JSON";
        // What was read back must equal the document in memory, so no figure was changed or lost
        // on the way to the file.
        EXPECT_EQ(*loaded, h.state.decoded);
        EXPECT_TRUE(nonFinite(*loaded).empty());
        const nlohmann::json& record = loaded->at("myRecord").at(0);
        // Normalized power and `cal` do not depend on FTP and keep their values. Only the two
        // figures that divide by it fall to 0.
        EXPECT_EQ(text(record["NormalizedPower"]), "182.11");
        EXPECT_EQ(text(record["IntensityFactor"]), "0");
        EXPECT_EQ(text(record["TrainingStressScore"]), "0");
        EXPECT_EQ(text(record["cal"]), "129.06");
    }
}

TEST(RideRecord, HoldsExactlyTheRecordMembersWithTheStartStamps) {
    // Must come before `toLocalTime`: the stamp below is 13:20 only in UTC, and another zone on
    // the machine would shift the hour and perhaps the day.
    ridefx::ScopedTimeZone zone("UTC");
    CoreHarness h;
    h.state.startTime_table = toLocalTime(1452000000);  // 2016-01-05 13:20:00
    h.state.startTime = returnTime(h.state.startTime_table);
    h.state.workoutSeconds = 0;  // a ride of no time is still written
    endRide(h.ctx, RideKind::PowerMeter);

    const nlohmann::json& record = newest(h.state, RideKind::PowerMeter);
    // The whole set is compared, so a member added to the record fails this test just as a missing
    // one does. A ride without a workout plan has no `workoutName`.
    const std::set<std::string> expected = {"dateTable",
                                            "date",
                                            "time",
                                            "pasueTime",
                                            "distance",
                                            "avgPower",
                                            "avgHR",
                                            "avgCadence",
                                            "avgSpeed",
                                            "avgSpeedMoving",
                                            "maxHR",
                                            "maxPower",
                                            "maxSpeed",
                                            "maxCadence",
                                            "pedalBalance",
                                            "NormalizedPower",
                                            "IntensityFactor",
                                            "TrainingStressScore",
                                            "FTP",
                                            "cal"};
    std::set<std::string> members;
    for (const auto& [key, value] : record.items()) {
        members.insert(key);
        if (key != "dateTable" && key != "date") {
            EXPECT_TRUE(value.is_number()) << key;
        }
    }
    EXPECT_EQ(members, expected);
    EXPECT_EQ(record["date"], "20160105132000");
    EXPECT_EQ(record["dateTable"], toJson(h.state.startTime_table));
    // Days of the year are counted from 1 here, so 5 January is 5, where `tm_yday` of the C
    // library would say 4.
    EXPECT_EQ(localTimeFromJson(record["dateTable"]).yday, 5);
    // Whole values are written without a fraction, as the stored documents hold them.
    EXPECT_EQ(record["time"].dump(), "0");
}

TEST(RideRecord, EverySummaryFigureGoesIntoTheMemberOfItsName) {
    // Twelve different values, so that a figure left out or put into another member shows.
    RideSummary summary;
    summary.NormalizedPower = 1;
    summary.TrainingStressScore = 2;
    summary.avgPower = 3;
    summary.pedalBalance = 4;
    summary.avgHR = 5;
    summary.avgCadence = 6;
    summary.avgSpeed = 7;
    summary.avgSpeedMoving = 8;
    summary.cal = 9;
    summary.IntensityFactor = 10;
    summary.FTP = 11;
    summary.distance = 12;
    RideRecord record;
    // The record starts out with its defaults, so a member that `fill` does not set still reads 0
    // in the check at the end.
    summary.fill(record);
    const nlohmann::json stored = record.toJson();
    const std::pair<const char*, double> want[] = {
        {"NormalizedPower", 1},
        {"TrainingStressScore", 2},
        {"avgPower", 3},
        {"pedalBalance", 4},
        {"avgHR", 5},
        {"avgCadence", 6},
        {"avgSpeed", 7},
        {"avgSpeedMoving", 8},
        {"cal", 9},
        {"IntensityFactor", 10},
        {"FTP", 11},
        {"distance", 12},
    };
    for (const auto& [member, value] : want) EXPECT_EQ(stored.at(member), value) << member;
    // The rest is the ride's, not the summary's.
    for (const char* member : {"time", "pasueTime", "maxHR", "maxPower", "maxSpeed", "maxCadence"})
        EXPECT_EQ(stored.at(member), 0) << member;
}

TEST(RideRecord, GoesFirstInItsOwnListAndOlderRidesMoveDown) {
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        SCOPED_TRACE(kind == RideKind::Trainer ? "trainer" : "power meter");
        CoreHarness h;
        const char* own = kind == RideKind::Trainer ? "myTrainRecord" : "myRecord";
        const char* other = kind == RideKind::Trainer ? "myRecord" : "myTrainRecord";
        // The older rides are stored newest first, and the new ride must go in front without
        // changing their order.
        h.state.decoded.set(own, {{{"date", "20240102000000"}}, {{"date", "20240101000000"}}});
        h.state.decoded.set(other, {{{"date", "20231231000000"}}});
        h.state.startTime = "20240103000000";
        endRide(h.ctx, kind);

        const nlohmann::json& list = h.state.decoded.member(own);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0]["date"], "20240103000000");
        EXPECT_EQ(list[1]["date"], "20240102000000");
        EXPECT_EQ(list[2]["date"], "20240101000000");
        EXPECT_EQ(h.state.decoded.member(other).size(), 1u);
        // `loadTable` gives an empty optional if nothing could be read, which never equals a
        // document, so this also checks that the save took place.
        EXPECT_EQ(h.storage.loadTable("qwerty"), h.state.decoded);
    }
}

TEST(RideRecord, DamagedListIsRebuiltWithTheRecordsItStillHolds) {
    const nlohmann::json a = {{"date", "A"}};
    const nlohmann::json b = {{"date", "B"}};
    const nlohmann::json c = {{"date", "C"}};
    struct Case {
        const char* what;
        std::optional<nlohmann::json> list;  // nullopt: the member is missing
        std::vector<std::string> datesAfterNew;
    };
    // Whatever was in the member, the new ride must be stored. Records still recognisable are kept
    // behind it: the entry "x" with the number 5 is dropped, and a lone record becomes a list
    // entry of its own.
    const Case cases[] = {
        {"missing", std::nullopt, {}},
        {"null", nlohmann::json(), {}},
        {"a text", "broken", {}},
        {"a number", 3, {}},
        // A list written as a map with numbered keys: numeric order, not "1", "10", "2".
        {"a numbered map",
         nlohmann::json{{"1", a}, {"2", b}, {"10", c}, {"x", 5}},
         {"A", "B", "C"}},
        {"one lone record", a, {"A"}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        CoreHarness h;
        if (cs.list)
            h.state.decoded.set("myRecord", *cs.list);
        else
            h.state.decoded.erase("myRecord");
        // The start stamp is copied into `date` as it is, so a plain word is enough to mark the
        // new ride.
        h.state.startTime = "NEW";
        EXPECT_NO_THROW(endRide(h.ctx, RideKind::PowerMeter));

        const nlohmann::json& list = h.state.decoded.member("myRecord");
        ASSERT_TRUE(list.is_array());
        // One more than the dates expected, for the new ride in front. This is an assertion
        // because the loop below reads entries by index.
        ASSERT_EQ(list.size(), cs.datesAfterNew.size() + 1);
        EXPECT_EQ(list[0]["date"], "NEW");
        for (std::size_t i = 0; i < cs.datesAfterNew.size(); ++i)
            EXPECT_EQ(list[i + 1]["date"], cs.datesAfterNew[i]);
    }
}

TEST(RideRecord, SaveFailureKeepsTheRecordInMemory) {
    CoreHarness h;
    // The directory does not exist, so writing the document fails. The context shares the state of
    // `h` and differs from it in the storage.
    const LoadSave nowhere(Directories{h.dir.file("missing/dir"), "", ""});
    CoreContext ctx{h.state, h.commands, h.effects, nowhere};
    EXPECT_FALSE(endRide(ctx, RideKind::PowerMeter));
    // The false result reports only the failed save. The ride is already in the list, so a later
    // save can still store it.
    EXPECT_EQ(h.state.decoded.member("myRecord").size(), 1u);
}

}  // namespace
}  // namespace sw
