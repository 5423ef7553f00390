/*
 * Feeds comma-separated payload texts, as named device events, into a fresh app state and checks
 * the numbers, tables, icons and callbacks that result. A test sets up the state an event depends
 * on first (previous wheel counters, ride state, rider weight), sends the event through the
 * harness, then reads the same state back. Some results depend on earlier events: a speed needs
 * the counters of the sample before, and a power block needs thirty riding samples. The last tests
 * send malformed and huge payloads, which must neither throw nor leave a non-finite number in the
 * state or the sample log.
 */
#include "core/livedata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/piepower.h"
#include "core/samplelog.h"
#include "corefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;

// A speed comes from the difference between the payload's last two fields, wheel count and event
// time, and the tempCount and tempTime kept from the sample before. With 2048 ticks to the second,
// counts 100 to 102 over times 1000 to 3048 are two turns in one second.
TEST(TrainerSample, SpeedFromWheelCounters) {
    struct Case {
        const char* what;
        const char* tempCount;
        const char* tempTime;
        const char* payload;
        double speed;
    };
    // The result is cut to one decimal, not rounded: 20.996 must give 20.9, where rounding would
    // give 21. A wrapped time counts on through 65536, so 65536 - 65000 + 200 = 736. An unchanged
    // event time gives speed 0 despite five new turns, as there is no time to divide by.
    const Case cases[] = {
        // 2048 * 2096 * 2 / 2048 / 1e6 * 3600 = 15.0912
        {"two revolutions in one second", "100", "1000", "150,3,102,3048", 15.0},
        // The event time wraps: 200 after 65000 is 736 ticks later (20.996 km/h).
        {"wrapped event time", "100", "65000", "150,3,101,200", 20.9},
        {"first sample after launch", "0", "0", "150,3,1,2048", 7.5},
        {"same event time", "100", "1000", "150,3,105,1000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        h.state.tempCount = c.tempCount;
        h.state.tempTime = c.tempTime;
        h.event("training", c.payload);
        EXPECT_NEAR(h.state.liveSpeed, c.speed, 1e-9);
        // The formatted text is compared as well, so that a tiny binary remainder within the
        // tolerance above cannot show up as extra decimals.
        EXPECT_EQ(formatNumber(h.state.liveSpeed), formatNumber(c.speed));
        EXPECT_EQ(h.state.lastSpeed, h.state.liveSpeed);
        EXPECT_EQ(h.state.speedadada, h.state.liveSpeed);
        EXPECT_EQ(h.state.table_speed.values(), std::vector<double>{h.state.liveSpeed});
        EXPECT_EQ(h.state.livePower, 150);
        EXPECT_EQ(h.state.resisPower, 150);
        EXPECT_EQ(h.state.table_power.values(), std::vector<double>{150});
    }
}

// Only the second event has a known predecessor here: 102 - 100 turns over 3048 - 1000 ticks give
// 15. A sample must therefore store its own counters, as text, after using the old ones. It also
// sets both _zero counters to 5.
TEST(TrainerSample, CountersCarryToTheNextSample) {
    CoreHarness h;
    h.event("training", "100,0,100,1000");
    h.event("training", "100,0,102,3048");
    EXPECT_EQ(formatNumber(h.state.liveSpeed), "15");
    EXPECT_EQ(h.state.tempCount, "102");
    EXPECT_EQ(h.state.tempTime, "3048");
    EXPECT_EQ(h.state.lastMsg_zero, 5);
    EXPECT_EQ(h.state.lastSpeed_zero, 5);
}

// The circumference may be stored as a JSON string, and must then give the same speed as the
// number would: again two turns in 2048 ticks, so 15.
TEST(TrainerSample, CircumferenceStoredAsText) {
    CoreHarness h;
    h.state.decoded["circum"] = "2096";
    h.state.tempCount = "100";
    h.state.tempTime = "1000";
    h.event("training", "0,0,102,3048");
    EXPECT_EQ(formatNumber(h.state.liveSpeed), "15");
}

// The limit of 180 is applied to the raw value and rounding comes after. So 179.5 passes and
// rounds up to 180, while 180.4 becomes 0, although rounding it first would have let it through as
// 180. An empty or unreadable cadence also counts as 0, and the rest of the sample is still taken.
TEST(PowerMeterSample, CadenceLimitBeforeRounding) {
    struct Case {
        const char* cadence;
        double stored;
    };
    const Case cases[] = {{"179.5", 180}, {"180", 180}, {"180.4", 0},
                          {"90.49", 90},  {"abc", 0},   {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cadence);
        CoreHarness h;
        h.event("msg", std::string("200,48,") + c.cadence + ",10");
        EXPECT_EQ(h.state.liveCadence, c.stored);
        EXPECT_EQ(h.state.table_cadence.values(), std::vector<double>{c.stored});
        EXPECT_EQ(h.state._maxCadence, c.stored);
        EXPECT_EQ(h.state.livePower, 200);
        EXPECT_EQ(h.state._balance, 48);
    }
}

// The 180 limit of the msg event does not apply here: 190.5 is rounded to 191 and kept. The
// state's otherRpm keeps the payload text unrounded, and the _zero counter is set to 5 whatever it
// held, here -3.
TEST(TrainerCadence, RoundedWithoutLimit) {
    CoreHarness h;
    h.state.lastOtherRPM_zero = -3;
    h.event("otherRpm", "190.5");
    EXPECT_EQ(h.state.liveCadence, 191);
    EXPECT_EQ(h.state.otherRpm, "190.5");
    EXPECT_EQ(h.state.lastOtherRPM_zero, 5);
    EXPECT_EQ(h.state._maxCadence, 191);
    EXPECT_EQ(h.state.table_cadence.values(), std::vector<double>{191});
}

// Riding samples collect in table_every30s_power; the thirtieth adds their mean to table_30s_power
// and empties the collection. Powers 1 to 30 sum to 465, so the first mean is 15.5; 31 to 60 give
// 45.5, and a sixty-first sample stays open.
TEST(PowerBlocks, ThirtyRidingSamplesMakeOneMean) {
    struct Case {
        const char* what;
        int before, paused, after;
        std::vector<double> blocks;
        std::size_t open;
    };
    // Powers count 1, 2, 3, ... over the riding samples only.
    const Case cases[] = {
        {"thirty", 30, 0, 0, {15.5}, 0},
        {"twenty-nine", 29, 0, 0, {}, 29},
        {"kept across a pause", 15, 10, 15, {15.5}, 0},
        {"sixty-one", 61, 0, 0, {15.5, 45.5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreHarness h;
        int power = 0;
        // The power counter lives outside the lambda, so the second call goes on at 16 after a
        // pause. Only then do the two halves of fifteen make the same 15.5 as an unbroken thirty.
        const auto ride = [&](int n) {
            h.state._playing = Playing::Riding;
            for (int i = 0; i < n; ++i) h.event("msg", std::to_string(++power) + ",50,80,1");
        };
        ride(c.before);
        h.state._playing = Playing::Paused;
        // The 999 W stands out on purpose: a single paused sample let into a block would move its
        // mean far from 15.5.
        for (int i = 0; i < c.paused; ++i) h.event("msg", "999,50,80,1");
        ride(c.after);
        EXPECT_EQ(h.state.table_30s_power.values(), c.blocks);
        EXPECT_EQ(h.state.table_every30s_power.size(), c.open);
        if (c.open == 0) {
            EXPECT_EQ(h.state.total_30s_power, 0);
        }
        // Unlike the blocks, table_power also takes the paused samples, so its size is the sum of
        // all three counts.
        EXPECT_EQ(h.state.table_power.size(),
                  static_cast<std::size_t>(c.before + c.paused + c.after));
    }
}

// The blocks take the power source of the side the ride was started on: the cranks on the
// power-meter side, the trainer on the trainer side (both may be linked at once).
TEST(PowerBlocks, TakeTheSamplesOfTheRidesSide) {
    struct Case {
        RideKind side;
        std::vector<double> blocks;
    };
    for (const Case& c : {Case{RideKind::PowerMeter, {100}}, Case{RideKind::Trainer, {200}}}) {
        SCOPED_TRACE(c.side == RideKind::Trainer ? "trainer" : "power meter");
        CoreHarness h;
        h.state._playing = Playing::Riding;
        h.state.rideSide = c.side;
        // Both sources send thirty samples in turn. If both went into the blocks, the sixty
        // samples would make two means of 150 instead of the single 100 or 200. The trainer's
        // event time moves on by 2048 each time and ends at 61440, below the wrap at 65536.
        for (int i = 1; i <= 30; ++i) {
            h.event("msg", "100,50,80," + std::to_string(i));
            h.event("training", "200,0," + std::to_string(i) + "," + std::to_string(i * 2048));
        }
        EXPECT_EQ(h.state.table_30s_power.values(), c.blocks);
        EXPECT_TRUE(h.state.table_every30s_power.empty());
    }
}

// While paused, power, balance, cadence and speed still reach their tables, and the live and
// maximum heart rate still follow the sensor. The moving speeds, heart rate table, power blocks,
// distance and log file must stay as they were, so that a pause does not count towards the ride.
TEST(RideState, PausedSamplesGoOnlyToTheAlwaysTables) {
    CoreHarness h;
    startRideLog(h.ctx, "20190314162205");
    const std::string header = corefx::readText(h.state._path);
    h.state._playing = Playing::Paused;
    h.event("msg", "200,48,90,10");
    h.event("training", "150,0,2,2048");
    h.event("GPS", "24.15,120.68,0.01,25");
    h.event("HR", "130");
    EXPECT_EQ(h.state.table_power.values(), (std::vector<double>{200, 150}));
    EXPECT_EQ(h.state.table_balance.values(), std::vector<double>{48});
    EXPECT_EQ(h.state.table_cadence.values(), std::vector<double>{90});
    EXPECT_EQ(h.state.table_speed.size(), 2u);
    EXPECT_TRUE(h.state.table_speed_Moving.empty());
    EXPECT_TRUE(h.state.table_HR.empty());
    EXPECT_TRUE(h.state.table_every30s_power.empty());
    EXPECT_TRUE(h.state.table_30s_power.empty());
    EXPECT_EQ(h.state.totalDistance, 0);
    EXPECT_EQ(h.state.liveHeartRate, 130);
    EXPECT_EQ(h.state._maxHR, 130);
    EXPECT_EQ(corefx::readText(h.state._path), header);

    // Riding again, the same events reach the tables that stayed empty. The distance is 0.02 and
    // not 0.03, because the 0.01 sent during the pause is never added later. The GPS speed is cut
    // like the trainer's: 26.77 becomes 26.7.
    h.state._playing = Playing::Riding;
    h.event("GPS", "24.16,120.69,0.02,26.77");
    h.event("HR", "131");
    EXPECT_EQ(h.state.table_speed_Moving.values(), std::vector<double>{h.state.liveSpeed});
    EXPECT_EQ(formatNumber(h.state.liveSpeed), "26.7");
    EXPECT_EQ(h.state.table_HR.values(), std::vector<double>{131});
    EXPECT_DOUBLE_EQ(h.state.totalDistance, 0.02);
    EXPECT_EQ(h.state.lastGPS_lat, "24.16");
    EXPECT_EQ(h.state.lastGPS_lon, "120.69");
    EXPECT_EQ(corefx::readText(h.state._path), header) << "a GPS fix writes no line";
}

TEST(PieLevel, ThresholdsForAFiftyKiloRider) {
    struct Case {
        double weight, power;
        int level;
    };
    // The 50 kg rows stand in pairs around each limit, and the limit itself belongs to the higher
    // level: 25 W gives 5 but 24.99 gives 4, and likewise at 13, 5 and -3. A weight of 0 or a
    // power that is not a number gives level 0.
    const Case cases[] = {
        {60, 20, 4},           {60, 0, 2}, {60, -5, 0},  {50, 25, 5}, {50, 24.99, 4}, {50, 13, 4},
        {50, 12.99, 3},        {50, 5, 3}, {50, 4.9, 2}, {50, -3, 1}, {50, -3.01, 0}, {0, 0, 0},
        {50, std::nan(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " kg, " << c.power << " W");
        EXPECT_EQ(pieLevel(c.weight, c.power), c.level);
    }
}

// Records what the pie event hands to the dashboard callback. The count tells no call at all from
// a call with zero levels. The callback holds a pointer to this object, so it must stay in place
// while events can still arrive.
struct PieCapture {
    int calls = 0;
    PieLevels first{}, second{};
    void attach(AppState& s) {
        s.piePower_back = [this](const PieLevels& a, const PieLevels& b) {
            ++calls;
            first = a;
            second = b;
        };
    }
};

TEST(PieEvent, SectorOrderOfTheTwoLists) {
    CoreHarness h;
    PieCapture pie;
    pie.attach(h.state);
    h.state.decoded["weight"] = 50;
    // Sectors 1..6 and 7..12 get levels 5, 4, 3, 2, 1, 0 in turn.
    h.event("pie", "30,20,10,1,-1,-10,30,20,10,1,-1,-10");
    ASSERT_EQ(pie.calls, 1);
    // Each list has its own fixed order, every level filling two neighbouring places. The first
    // runs through the levels of sectors 5, 1, 6, 2, 3, 4 and the second through those of 1, 3, 2,
    // 4, 5, 6.
    EXPECT_EQ(pie.first, (PieLevels{1, 1, 5, 5, 0, 0, 4, 4, 3, 3, 2, 2}));
    EXPECT_EQ(pie.second, (PieLevels{5, 5, 3, 3, 4, 4, 2, 2, 1, 1, 0, 0}));
}

// The text "72" must give exactly the levels of the number 72. With an empty weight there is
// nothing to scale by, so the callback is not called at all.
TEST(PieEvent, WeightAsTextNumberOrEmpty) {
    const char* payload = "20,0,-5,100,5,9,-2,14,30,0,0,0";
    CoreHarness number;
    PieCapture asNumber;
    asNumber.attach(number.state);
    number.state.decoded["weight"] = 72;
    number.event("pie", payload);

    CoreHarness text;
    PieCapture asText;
    asText.attach(text.state);
    text.state.decoded["weight"] = "72";
    text.event("pie", payload);

    ASSERT_EQ(asNumber.calls, 1);
    ASSERT_EQ(asText.calls, 1);
    EXPECT_EQ(asText.first, asNumber.first);
    EXPECT_EQ(asText.second, asNumber.second);

    CoreHarness off;
    PieCapture none;
    none.attach(off.state);
    off.state.decoded["weight"] = "";
    off.event("pie", payload);
    EXPECT_EQ(none.calls, 0);
}

// No callback is attached here, so the event must check for one before calling it, and must not
// leave a trace in the state either.
TEST(PieEvent, BeforeAnyDashboardChangesNothing) {
    CoreHarness h;
    const nlohmann::json before = stateToJson(h.state);
    EXPECT_NO_THROW(h.event("pie", "1,2,3,4,5,6,7,8,9,10,11,12"));
    EXPECT_EQ(stateToJson(h.state), before);
}

TEST(Battery, IconsPerSet) {
    using Icons = std::array<bool, 3>;
    struct Case {
        const char* mode;
        const char* payload;
        int nowMenu;
        Icons left, right;
    };
    // Every case starts with the left set at icon 2 and the right set at icon 1.
    const Icons two{false, true, false}, one{true, false, false};
    // For battery, a value of 128 or more addresses the left set with 128 taken off, so 200 is
    // charge 72; a smaller one addresses the right set. Hence 128 is an empty left battery and
    // shows the last icon, while a plain 0 changes nothing. Battery2 reaches the left set without
    // the offset. An unreadable value, or nowMenu at 2, leaves both sets alone.
    const Case cases[] = {
        {"battery", "200", 1, {true, false, false}, one},  // charge 72
        {"battery", "128", 1, {false, false, true}, one},  // charge 0
        {"battery", "256", 1, {false, false, true}, one},  // charge 128 counts as 0
        {"battery2", "40", 1, {false, true, false}, one},
        {"battery2", "20", 1, {false, false, true}, one},
        {"battery", "45", 1, two, {false, true, false}},
        {"battery", "51", 1, two, {true, false, false}},
        {"battery", "30", 1, two, {false, false, true}},
        {"battery", "45", 2, two, one},
        {"battery", "0", 1, two, one},
        {"battery2", "0", 1, two, one},
        {"battery", "abc", 1, two, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.payload << " nowMenu " << c.nowMenu);
        CoreHarness h;
        h.state.nowMenu = c.nowMenu;
        h.state.batteryPic = two;
        h.state.batteryPic_L = one;
        h.event(c.mode, c.payload);
        // The left column of the cases is held by batteryPic, the right one by batteryPic_L.
        EXPECT_EQ(h.state.batteryPic, c.left);
        EXPECT_EQ(h.state.batteryPic_L, c.right);
    }
}

// Whether an imperfect payload is taken (in whole or part) or dropped whole.
TEST(BadPayload, DroppedWholeOrInPart) {
    struct Case {
        const char* mode;
        const char* payload;
        bool taken;
    };
    // A field the sample cannot do without drops the whole payload when it is missing, empty,
    // unreadable or too large: a power of 1e11 still passes, 1e13 does not. A pie payload needs
    // twelve fields, but they may be empty or unreadable: the trailing comma in the last case
    // supplies the twelfth.
    const Case cases[] = {
        {"msg", "200,50,90", false},
        {"msg", "abc,50,90,10", false},
        {"msg", "200,,90,10", false},
        {"msg", "200,50,90,", false},
        {"msg", "200,50,,10", true},  // cadence 0
        {"msg", "1e13,50,90,10", false},
        {"msg", "1e11,50,90,10", true},
        {"training", "150,0,102", false},
        {"training", "x,0,102,3048", false},
        {"training", "150,0,x,3048", false},
        {"training", "150,0,102,1e999", false},
        {"training", "150,abc,102,3048", true},  // the torque is never used
        {"GPS", "24.1,120.6,0.01", false},
        {"GPS", "24.1,120.6,abc,25", false},
        {"GPS", "24.1,120.6,0.01,", false},
        {"GPS", ",120.6,0.01,25", false},
        // A position text goes into the sample file verbatim: a control character would
        // split or garble its row, even where a number conversion skips it.
        {"GPS", "24.1\n,120.6,0.01,25", false},
        {"GPS", "24.1,\r120.6,0.01,25", false},
        {"GPS", "\t24.1,120.6,0.01,25", false},
        {"GPS", "24.1,120.6\v,0.01,25", false},
        {"GPS", " 24.1,120.6 ,0.01,25", true},  // kept verbatim, blanks and all
        {"HR", "abc", false},
        {"HR", "", false},
        {"otherRpm", "abc", true},  // cadence 0
        {"pie", "1,2,3,4,5,6,7,8,9,10,11", false},
        {"pie", "1,2,3,abc,5,6,7,8,9,10,11,", true},  // those sectors get level 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " \"" << c.payload << "\"");
        CoreHarness h;
        PieCapture pie;
        pie.attach(h.state);
        h.state._playing = Playing::Riding;
        const nlohmann::json before = stateToJson(h.state);
        h.event(c.mode, c.payload);
        // A pie event reports through its callback and may leave the state as it was, so either
        // sign counts as taken.
        EXPECT_EQ(stateToJson(h.state) != before || pie.calls > 0, c.taken);
    }
}

TEST(BadPayload, NoNonFiniteValueAndNoThrow) {
    // Twenty thousand digits are a well-formed number far beyond the range of a double, so its
    // conversion overflows.
    const std::string longText(20000, '9');
    const std::vector<std::string> payloads = {
        "",
        "abc",
        "1e999",
        "-1e999",
        "1e300",
        "1.7e308",
        "1e11",
        "nan",
        "inf",
        ",,,",
        "1,2",
        "abc,abc,abc,abc",
        "1e999,1e999,1e999,1e999",
        "1e300,1e300,1e300,1e300",
        "1.7e308,1.7e308,1.7e308,1.7e308",
        "-1e11,-1e11,-1e11,-1e11",
        "1e11,1e11,1e11,1e11",
        "nan,inf,-inf,nan",
        "1e999,1e999,1e999,1e999,1e999,1e999,1e999,1e999,1e999,1e999,1e999,1e999",
        "1e11,0,0,0,0,0,-1e11,0,0,0,0,1e11",
        "ON,,,",
        "OFF,,,b",
        "ON,VanPM,uid",
        "08-00-00-80-01-A2-0B-CD",
        "AB",
        "ABZZZZ",
        longText,
        longText + "," + longText + "," + longText + "," + longText,
        ".zip,van.zip,lef,bre,for.zip,,VanFW_1.0.8.zip",
    };
    const char* modes[] = {"msg",      "training", "otherRpm", "GPS",        "HR",
                           "pie",      "battery",  "battery2", "BELConnant", "BLE_ver3",
                           "BLE_ver4", "extend",   "zipName",  "PWM"};
    // One harness serves all payloads of a ride state, so whatever a bad payload leaves behind is
    // met by every later event.
    for (const int playing : {3, 4, 2}) {
        SCOPED_TRACE(playing);
        CoreHarness h;
        startRideLog(h.ctx, "20200301000000");
        h.state._playing = static_cast<Playing>(playing);
        h.state._infoPageLoad = 1;
        h.state._menu2Load = 1;
        h.state.nowPage = "blueConnect";
        std::vector<int> levels;
        h.state.piePower_back = [&](const PieLevels& a, const PieLevels& b) {
            levels.insert(levels.end(), a.begin(), a.end());
            levels.insert(levels.end(), b.begin(), b.end());
        };
        h.state.decoded["weight"] = "0";  // a weight that divides by zero
        // Every payload of every mode, twice over so that the counters meet bad values too.
        for (int round = 0; round < 2; ++round) {
            for (const char* mode : modes) {
                for (const std::string& payload : payloads) {
                    SCOPED_TRACE(testing::Message()
                                 << mode << " \"" << payload.substr(0, 40) << "\"");
                    EXPECT_NO_THROW(h.event(mode, payload));
                    // Calls the battery handler directly too, so that it meets every payload
                    // whatever the event's mode.
                    EXPECT_NO_THROW(h.dispatcher.live().setBattery(payload));
                }
            }
            // Thirty samples of a huge but accepted power are enough to complete a block while
            // riding, so the sum and mean are tested at that size as well.
            for (int i = 0; i < 30; ++i) h.event("msg", "1e11,50,90,1e11");
            // The second round runs with a usable weight, so that the pie levels are also worked
            // out from real divisions.
            h.state.decoded["weight"] = 60;
        }
        std::vector<std::string> bad;
        // Walks the whole state as JSON and lists each non-finite number found, so a failure shows
        // where it sits.
        corefx::collectNonFinite(stateToJson(h.state), "", bad);
        EXPECT_TRUE(bad.empty()) << testing::PrintToString(bad);
        for (const int level : levels) {
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 5);
        }
        const std::string log = corefx::readText(h.state._path);
        EXPECT_EQ(log.find("nan"), std::string::npos);
        EXPECT_EQ(log.find("inf"), std::string::npos);
    }
}

}  // namespace
}  // namespace sw
