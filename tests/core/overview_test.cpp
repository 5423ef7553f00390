/*
 * Checks the four-week ride totals and the texts shown for them. Records go into a settings
 * document, a total function adds up those later than the limit into the summary fields of
 * AppState, and overviewTexts turns these fields into text. Local times depend on the process time
 * zone, so the tests that read records set a zone first. Expected sums are chosen so that a
 * wrongly counted record shows up at once.
 */
#include "core/overview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "corefixture.h"
#include "ridefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;
using ridefx::at;

// A document whose power-meter list is `list`, its starts read in the time zone now set.
SettingsDocument powerRides(const nlohmann::json& list) {
    // The list is stored as given, so malformed values that are no list at all can be passed too.
    SettingsDocument doc;
    doc.set("myRecord", list);
    return doc;
}

// The start is written twice, as a table and as a text. The malformed record test shows that the
// table alone is enough for a ride to count.
nlohmann::json ride(const LocalTime& start, double distance, double time, double avgPower) {
    return {{"dateTable", toJson(start)},
            {"date", returnTime(start)},
            {"distance", distance},
            {"time", time},
            {"avgPower", avgPower}};
}

LocalTime secondLater(LocalTime t) {
    // There is no carry into the minute: 23:59:59 becomes second 60, and the case across the new
    // year relies on that still being read as one second later.
    t.sec += 1;
    return t;
}

LocalTime secondEarlier(LocalTime t) {
    // From a full minute this gives second -1, which must still count as earlier than the limit.
    t.sec -= 1;
    return t;
}

TEST(Overview, RidesStrictlyLaterThanTwentyEightDaysAgoCount) {
    struct Case {
        const char* what;
        const char* zone;
        LocalTime now;
        LocalTime exactlyFourWeeksAgo;  // the same clock time, with that date's own DST flag
    };
    // The CET string is a POSIX rule that needs no zone database. Four weeks are calendar days
    // here, not 28 times 24 hours: going back 2,419,200 s from 10 April 12:00 summer time would
    // land on 13 March 11:00, while the limit expected is 12:00.
    std::vector<Case> cases = {
        {"within a month", "UTC", at(2024, 5, 30, 18, 45, 10), at(2024, 5, 2, 18, 45, 10)},
        {"across a month boundary in a leap year", "UTC", at(2024, 3, 10, 8, 0, 0),
         at(2024, 2, 11, 8, 0, 0)},
        {"across the new year", "UTC", at(2025, 1, 5, 23, 59, 59), at(2024, 12, 8, 23, 59, 59)},
        // Summer time began on 31 March 2024 and ended on 27 October 2024.
        {"across the start of summer time", "CET-1CEST,M3.5.0,M10.5.0/3",
         at(2024, 4, 10, 12, 0, 0, true), at(2024, 3, 13, 12, 0, 0, false)},
        {"across the end of summer time", "CET-1CEST,M3.5.0,M10.5.0/3",
         at(2024, 11, 5, 7, 30, 0, false), at(2024, 10, 8, 7, 30, 0, true)},
    };
    // The named zone needs the system's zone files, so these cases run only where they are
    // installed.
    if (std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) {
        cases.push_back({"zone database, start of summer time", "Europe/Berlin",
                         at(2024, 4, 10, 12, 0, 0, true), at(2024, 3, 13, 12, 0, 0, false)});
        cases.push_back({"zone database, end of summer time", "Europe/Berlin",
                         at(2024, 11, 5, 7, 30, 0, false), at(2024, 10, 8, 7, 30, 0, true)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The zone must be in force before any local time below is turned into an instant, and it
        // must hold for the records and the limit alike.
        ridefx::ScopedTimeZone zone(c.zone);
        const nlohmann::json records = {
            ride(c.now, 10, 600, 200),                                // today
            ride(secondLater(c.exactlyFourWeeksAgo), 20, 1200, 150),  // one second inside
            ride(c.exactlyFourWeeksAgo, 1000, 99999, 999),            // the limit itself
            ride(secondEarlier(c.exactlyFourWeeksAgo), 1000, 99999, 999),
        };
        AppState s;
        s.summaryWorkouts = 7;  // left from an earlier list
        setTotalOver(s, powerRides(records), RideKind::PowerMeter, c.now);
        // Only the first two records count: 10 + 20 km, 600 + 1200 s and 200 + 150 W. The stale 7
        // must be replaced, not added to.
        EXPECT_EQ(s.summaryWorkouts, 2);
        EXPECT_EQ(s.summaryDistance, 30);
        EXPECT_EQ(s.summaryTime, 1800);
        // This field holds the sum of the rides' averages; the division by the number of rides
        // happens in overviewTexts.
        EXPECT_EQ(s.summaryAvgPower, 350);
        EXPECT_EQ(overviewLimit(c.now), fromLocalTime(c.exactlyFourWeeksAgo));
    }
}

TEST(Overview, MalformedRecordsAreSkippedOrReadAsZero) {
    ridefx::ScopedTimeZone zone("UTC");
    const LocalTime now = at(2024, 6, 15, 12, 0, 0);
    const LocalTime yesterday = at(2024, 6, 14, 12, 0, 0);
    // Without hour and isdst the table still gives a usable start, since year, month and day are
    // present. At whatever hour, 14 June lies well inside the window.
    nlohmann::json noIsdst = ride(yesterday, 1, 10, 100);
    noIsdst["dateTable"].erase("isdst");
    noIsdst["dateTable"].erase("hour");
    const nlohmann::json records = {
        42,
        "20240614120000",
        {{"distance", 500}},                                                 // no date table
        {{"dateTable", "yesterday"}, {"distance", 500}},                     // not a table
        {{"dateTable", {{"year", 2024}, {"month", 6}}}, {"distance", 500}},  // no day
        {{"dateTable", {{"year", "2024"}, {"month", 6}, {"day", 14}}}, {"distance", 500}},
        {{"dateTable", toJson(yesterday)}},  // counted, every figure missing
        {{"dateTable", toJson(yesterday)},
         {"distance", "12.5"},
         {"time", nullptr},
         {"avgPower", {1, 2}}},
        noIsdst,
    };
    AppState s;
    EXPECT_NO_THROW(setTotalOver(s, powerRides(records), RideKind::PowerMeter, now));
    // The last three records count. A numeric text is accepted as a figure, so the distance is 0 +
    // 12.5 + 1 = 13.5, whereas a year given as text makes the record drop out. The null time and
    // the array for power read as zero, leaving 10 and 100.
    EXPECT_EQ(s.summaryWorkouts, 3);
    EXPECT_EQ(s.summaryDistance, 13.5);
    EXPECT_EQ(s.summaryTime, 10);
    EXPECT_EQ(s.summaryAvgPower, 100);

    // The state still holds the totals from above, so the zeros prove that a value that is no list
    // clears them.
    for (const nlohmann::json& notAList :
         {nlohmann::json(), nlohmann::json("x"), nlohmann::json{{"1", ride(yesterday, 1, 1, 1)}}}) {
        SCOPED_TRACE(notAList.dump());
        setTotalOver(s, powerRides(notAList), RideKind::PowerMeter, now);
        EXPECT_EQ(s.summaryWorkouts, 0);
        EXPECT_EQ(s.summaryDistance, 0);
        EXPECT_EQ(s.summaryTime, 0);
        EXPECT_EQ(s.summaryAvgPower, 0);
    }
}

TEST(Overview, SetTotalReadsPowerMeterRidesAndSetTotal2TrainerRides) {
    ridefx::ScopedTimeZone zone("UTC");
    CoreHarness h;
    h.effects.local = at(2024, 6, 15, 12, 0, 0);
    h.state.decoded.set("myRecord", {ride(at(2024, 6, 1, 9, 0, 0), 40, 3600, 180)});
    h.state.decoded.set("myTrainRecord", {ride(at(2024, 6, 2, 9, 0, 0), 15, 1800, 120),
                                          ride(at(2024, 6, 3, 9, 0, 0), 10, 1200, 140)});
    setTotal(h.ctx);
    EXPECT_EQ(h.state.summaryWorkouts, 1);
    EXPECT_EQ(h.state.summaryDistance, 40);
    // Both functions write the same summary fields, so the trainer totals replace the power-meter
    // ones: 15 + 10 km, 1800 + 1200 s and 120 + 140 W.
    setTotal2(h.ctx);
    EXPECT_EQ(h.state.summaryWorkouts, 2);
    EXPECT_EQ(h.state.summaryDistance, 25);
    EXPECT_EQ(h.state.summaryTime, 3000);
    EXPECT_EQ(h.state.summaryAvgPower, 260);

    // A missing list must read as no rides and not leave the previous totals standing.
    h.state.decoded.erase("myTrainRecord");
    setTotal2(h.ctx);
    EXPECT_EQ(h.state.summaryWorkouts, 0);
}

TEST(Overview, FigureTexts) {
    struct Case {
        const char* what;
        double workouts, distance, time, avgPowerSum;
        int switchKmMi;
        OverviewTexts shown;
    };
    // Figures are floored to 0.1: 10 km is 6.21 miles and shows 6.2, and 500 W over 3 rides is
    // 166.67 and shows 166.6. Only the switch value 2 selects miles here; 0 and 1 both show km.
    const Case cases[] = {
        {"no rides", 0, 0, 0, 0, 1, {"0", "0", "0:00:00", "0"}},
        {"km brought down, not rounded", 3, 12.39, 3725, 450, 1, {"3", "12.3", "1:02:05", "150"}},
        {"miles of 10 km", 1, 10, 59, 200, 2, {"1", "6.2", "0:00:59", "200"}},
        {"average brought down to 0.1", 3, 0, 36000, 500, 1, {"3", "0", "10:00:00", "166.6"}},
        {"sum not above 0 shows 0", 2, 5, 60, -40, 1, {"2", "5", "0:01:00", "0"}},
        {"other unit switch values show km", 1, 8.88, 0, 1, 0, {"1", "8.8", "0:00:00", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState s;
        s.decoded["switchKmMi"] = c.switchKmMi;
        s.summaryWorkouts = c.workouts;
        s.summaryDistance = c.distance;
        s.summaryTime = c.time;
        s.summaryAvgPower = c.avgPowerSum;
        const OverviewTexts t = overviewTexts(s);
        EXPECT_EQ(t.rides, c.shown.rides);
        EXPECT_EQ(t.distance, c.shown.distance);
        EXPECT_EQ(t.time, c.shown.time);
        EXPECT_EQ(t.avgPower, c.shown.avgPower);
    }
}

}  // namespace
}  // namespace sw
