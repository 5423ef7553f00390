// The activity files of two small fixture rides, read back by the official FIT decoder and by
// xmllint. Every expected value is worked out by hand from the fixture CSVs and totals.
#include <gtest/gtest.h>

#include <string>

#include "core/corefixture.h"
#include "core/fitactivity.h"
#include "core/ridefiles.h"
#include "core/ridefixture.h"
#include "core/samplelogreader.h"
#include "core/tcxactivity.h"
#include "fit/decoders.h"

namespace sw {
namespace {

using corefx::TempDataDir;
using fitfx::decodeFit;
using fitfx::xpath;
using nlohmann::json;

// Central European time: 2019-03-14 16:22:05 local is 15:22:05 UTC, Unix 1552576925, and
// FIT time 1552576925 - 631065600.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kStartUnix = 1552576925;
constexpr std::int64_t kStartFit = 921511325;

// Both fixtures pause from the 3rd to the 8th second and end 10 s after Play: 5 s riding.
RideExport fixtureRide(const char* csv, RideKind kind) {
    RideExport ride;
    ride.kind = kind;
    ride.start = ridefx::at(2019, 3, 14, 16, 22, 5);
    ride.samples = readSampleLog(std::string(SW_TEST_DATA) + "/" + csv).value();
    ride.pauses = {{kStartUnix + 3, kStartUnix + 8}};
    ride.totals.time = 5;
    ride.totals.pasueTime = 5;
    return ride;
}

RideExport powerRide() {
    RideExport ride = fixtureRide("ride-power.csv", RideKind::PowerMeter);
    RideRecord& t = ride.totals;
    t.distance = 0.005;
    t.avgPower = 155.07;
    t.maxPower = 230;
    t.avgCadence = 88.71;
    t.maxCadence = 92;
    t.avgHR = 130.6;
    t.maxHR = 133;
    t.avgSpeedMoving = 24.04;
    t.maxSpeed = 25.5;
    t.NormalizedPower = 180;
    t.IntensityFactor = 0.9;
    t.TrainingStressScore = 2.3;
    t.FTP = 200;
    t.cal = 12.6;
    return ride;
}

RideExport trainerRide() {
    RideExport ride = fixtureRide("ride-trainer.csv", RideKind::Trainer);
    ride.totals.distance = 0.0420833;  // 5 s at 30.3 km/h
    ride.totals.avgSpeedMoving = 30.3;
    ride.totals.NormalizedPower = 0;  // FTP not set
    ride.totals.FTP = 0;
    return ride;
}

class ActivityFiles : public ::testing::Test {
protected:
    // Writes the ride's files as the app will and reads the FIT back with the SDK.
    json decoded(const RideExport& ride) {
        const RideFileSet written = writeRideFiles(storage, "20190314162205", ride);
        EXPECT_TRUE(written.fit);
        EXPECT_TRUE(written.tcx);
        const json out = decodeFit(fitPath());
        EXPECT_TRUE(out.is_object()) << "the decoder did not run";
        if (!out.is_object()) return json::object();
        EXPECT_TRUE(out["isFIT"]);
        EXPECT_TRUE(out["integrity"]) << "size or CRC wrong";
        EXPECT_EQ(out["errors"], json::array());
        return out["messages"];
    }
    std::string fitPath() const { return dir.file("20190314162205.fit"); }
    std::string tcxPath() const { return dir.file("20190314162205.tcx"); }

    ridefx::ScopedTimeZone zone{kZone};
    TempDataDir dir;
    LoadSave storage{Directories{dir.path(), dir.path(), dir.path()}};
};

// One record per second of riding, each the last sample of its second: seconds 0, 1, 2 (the
// unreadable line at 2.75 s skipped), then 8 and 9 after the pause.
TEST_F(ActivityFiles, PowerMeterRecordsAreTheLastSampleOfEachSecond) {
    const json m = decoded(powerRide());
    const json& records = m["recordMesgs"];
    ASSERT_EQ(records.size(), 5u);
    struct Expected {
        std::size_t index;
        std::int64_t timestamp;
        int power, cadence, balance;
    };
    // balance: the log's left share 48 is the right crank's 52 with the right bit, 128 + 52.
    const Expected table[] = {
        {0, kStartFit, 160, 89, 128 + 52},     {1, kStartFit + 1, 220, 91, 128 + 54},
        {2, kStartFit + 2, 230, 92, 128 + 55}, {3, kStartFit + 8, 100, 85, 128 + 48},
        {4, kStartFit + 9, 0, 86, 128 + 45},  // -5 W: no negative power in FIT
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.index);
        const json& r = records[e.index];
        EXPECT_EQ(r["timestamp"], e.timestamp);
        EXPECT_EQ(r["power"], e.power);
        EXPECT_EQ(r["cadence"], e.cadence);
        EXPECT_EQ(r["leftRightBalance"], e.balance);
    }
    // Heart rate 0 is no strap: the first second has none.
    EXPECT_FALSE(records[0].contains("heartRate"));
    EXPECT_EQ(records[1]["heartRate"], 132);
    EXPECT_EQ(records[4]["heartRate"], 129);
    // Second 1: 0.0025 km is 2.5 m; 25.4 km/h is 7.0555 m/s, 7.056 in mm/s; the position
    // 24.150101, 120.680102 degrees × 2^31 / 180 in semicircles. Second 0 had no fix.
    EXPECT_FALSE(records[0].contains("positionLat"));
    EXPECT_DOUBLE_EQ(records[1]["distance"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ(records[1]["speed"].get<double>(), 7.056);
    EXPECT_EQ(records[1]["positionLat"], 288121928);
    EXPECT_EQ(records[1]["positionLong"], 1439769698);
    EXPECT_EQ(records[4]["positionLat"], 288123705);
}

TEST_F(ActivityFiles, PauseIsATimerStopAndStartPair) {
    const json m = decoded(powerRide());
    json events = json::array();
    for (const json& e : m["eventMesgs"])
        events.push_back({e["timestamp"], e["event"], e["eventType"]});
    EXPECT_EQ(events, json::parse(R"([[921511325, "timer", "start"], [921511328, "timer", "stop"],
                                      [921511333, "timer", "start"],
                                      [921511335, "timer", "stopAll"]])"));
}

TEST_F(ActivityFiles, SessionLapAndActivityCarryTheTotals) {
    const json m = decoded(powerRide());
    ASSERT_EQ(m["sessionMesgs"].size(), 1u);
    const json& s = m["sessionMesgs"][0];
    EXPECT_EQ(s["startTime"], kStartFit);
    EXPECT_EQ(s["timestamp"], kStartFit + 10);
    EXPECT_EQ(s["sport"], "cycling");
    EXPECT_EQ(s["subSport"], "generic");
    EXPECT_DOUBLE_EQ(s["totalElapsedTime"].get<double>(), 10);  // riding 5 + paused 5
    EXPECT_DOUBLE_EQ(s["totalTimerTime"].get<double>(), 5);
    EXPECT_DOUBLE_EQ(s["totalDistance"].get<double>(), 5);  // 0.005 km
    // The work, 155.07 W for 5 s: 0.78 kJ, spent as about 1 kcal (not `cal`, 12.6).
    EXPECT_EQ(s["totalCalories"], 1);
    EXPECT_DOUBLE_EQ(s["avgSpeed"].get<double>(), 6.678);  // 24.04 km/h moving
    EXPECT_DOUBLE_EQ(s["maxSpeed"].get<double>(), 7.083);  // 25.5 km/h
    EXPECT_EQ(s["avgHeartRate"], 131);                     // 130.6
    EXPECT_EQ(s["maxHeartRate"], 133);
    EXPECT_EQ(s["avgCadence"], 89);  // 88.71
    EXPECT_EQ(s["maxCadence"], 92);
    EXPECT_EQ(s["avgPower"], 155);  // 155.07
    EXPECT_EQ(s["maxPower"], 230);
    EXPECT_EQ(s["normalizedPower"], 180);
    EXPECT_DOUBLE_EQ(s["intensityFactor"].get<double>(), 0.9);
    EXPECT_DOUBLE_EQ(s["trainingStressScore"].get<double>(), 2.3);
    EXPECT_EQ(s["thresholdPower"], 200);

    ASSERT_EQ(m["lapMesgs"].size(), 1u);
    const json& lap = m["lapMesgs"][0];
    EXPECT_EQ(lap["startTime"], kStartFit);
    EXPECT_DOUBLE_EQ(lap["totalTimerTime"].get<double>(), 5);
    EXPECT_EQ(lap["avgPower"], 155);
    EXPECT_EQ(lap["normalizedPower"], 180);

    const json& fileId = m["fileIdMesgs"][0];
    EXPECT_EQ(fileId["type"], "activity");
    EXPECT_EQ(fileId["manufacturer"], "development");
    EXPECT_EQ(fileId["productName"], "Spokewise");
    EXPECT_EQ(fileId["timeCreated"], kStartFit);

    // The activity's local time is an hour ahead of UTC in March in Central Europe.
    const json& activity = m["activityMesgs"][0];
    EXPECT_EQ(activity["timestamp"], kStartFit + 10);
    EXPECT_EQ(activity["localTimestamp"], kStartFit + 10 + 3600);
    EXPECT_EQ(activity["numSessions"], 1);
}

// The trainer logs riding seconds: its seconds 3 and 4 come after the 5 s pause, at 8 and 9.
// It has neither GPS nor balance, and with FTP 0 the session has no NP, IF or TSS.
TEST_F(ActivityFiles, TrainerRideWithoutFtp) {
    const json m = decoded(trainerRide());
    const json& records = m["recordMesgs"];
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0]["timestamp"], kStartFit);
    EXPECT_EQ(records[0]["power"], 205);
    EXPECT_EQ(records[0]["cadence"], 81);
    EXPECT_EQ(records[3]["timestamp"], kStartFit + 8);
    EXPECT_EQ(records[3]["heartRate"], 123);
    EXPECT_EQ(records[4]["timestamp"], kStartFit + 9);
    EXPECT_DOUBLE_EQ(records[4]["speed"].get<double>(), 8.472);  // 30.5 km/h
    for (const json& r : records) {
        EXPECT_FALSE(r.contains("leftRightBalance"));
        EXPECT_FALSE(r.contains("positionLat"));
    }
    const json& s = m["sessionMesgs"][0];
    EXPECT_EQ(s["subSport"], "indoorCycling");
    EXPECT_DOUBLE_EQ(s["totalDistance"].get<double>(), 42.08);  // 42.0833 m to whole cm
    for (const char* absent :
         {"normalizedPower", "intensityFactor", "trainingStressScore", "thresholdPower"})
        EXPECT_FALSE(s.contains(absent)) << absent;
    EXPECT_FALSE(m["lapMesgs"][0].contains("normalizedPower"));
}

// With an FTP set, the trainer session carries the record's NP, IF and TSS; a ride without
// Normalized Power (too short for a 30-sample block) leaves all three out, as FTP 0 does.
TEST_F(ActivityFiles, TrainerRideWithFtpCarriesItsRatiosWhenItHasNp) {
    struct Case {
        double np;
        bool ratios;
    };
    for (const Case& c : {Case{190, true}, Case{0, false}}) {
        SCOPED_TRACE(c.np);
        RideExport ride = trainerRide();
        ride.totals.FTP = 250;
        ride.totals.NormalizedPower = c.np;
        ride.totals.IntensityFactor = c.ratios ? 0.76 : 0;
        ride.totals.TrainingStressScore = c.ratios ? 10.03 : 0;
        const json m = decoded(ride);
        const json& s = m["sessionMesgs"][0];
        EXPECT_EQ(s["thresholdPower"], 250);
        EXPECT_EQ(s.contains("normalizedPower"), c.ratios);
        EXPECT_EQ(s.contains("intensityFactor"), c.ratios);
        EXPECT_EQ(s.contains("trainingStressScore"), c.ratios);
        if (!c.ratios) continue;
        EXPECT_EQ(s["normalizedPower"], 190);
        EXPECT_DOUBLE_EQ(s["intensityFactor"].get<double>(), 0.76);
        EXPECT_DOUBLE_EQ(s["trainingStressScore"].get<double>(), 10);  // 10.03 to tenths
    }
}

// Each record's distance is its logged km scaled to the session's total, never going back,
// the last the total: the trainer logs 0.03 km for a stored 42.0833 m; a power-meter log's
// 0.29 km stands above its stored 283.33 m.
TEST_F(ActivityFiles, RecordDistancesRunUpToTheSessionTotal) {
    RideExport outdoor;
    outdoor.start = ridefx::at(2019, 3, 14, 16, 22, 5);
    for (const double km : {0.1, 0.2, 0.15, 0.29}) {
        ExportSample s;
        s.secs = static_cast<double>(outdoor.samples.size());
        s.km = km;
        outdoor.samples.push_back(s);
    }
    outdoor.totals.time = 4;
    outdoor.totals.distance = 0.28333;
    struct Case {
        const char* what;
        RideExport ride;
        std::vector<double> metres;
        double total;
    };
    const Case cases[] = {
        // 0.01 km × 42.0833 / 30 is 14.0278 m, 0.02 km 28.0556 m, to whole cm.
        {"trainer", trainerRide(), {14.03, 14.03, 28.06, 28.06, 42.08}, 42.08},
        // × 0.97700: 97.70, 195.40, then 146.55 is below 195.40, then the total.
        {"power meter above its total", outdoor, {97.7, 195.4, 195.4, 283.33}, 283.33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const json m = decoded(c.ride);
        std::vector<double> metres;
        for (const json& r : m["recordMesgs"]) metres.push_back(r["distance"].get<double>());
        ASSERT_EQ(metres.size(), c.metres.size());
        for (std::size_t i = 0; i < metres.size(); ++i) EXPECT_NEAR(metres[i], c.metres[i], 1e-9);
        EXPECT_NEAR(m["sessionMesgs"][0]["totalDistance"].get<double>(), c.total, 1e-9);
    }
    EXPECT_EQ(xpath(tcxPath(),
                    "string((//*[local-name()='Trackpoint'])[last()]/"
                    "*[local-name()='DistanceMeters'])"),
              "283.33");
}

// One device_info for each sensor of the ride after the app's own, under the development
// maker; a version goes in only when the device reported a number.
TEST_F(ActivityFiles, EachSensorOfTheRideIsADeviceInfo) {
    RideExport ride = powerRide();
    ride.devices = {{"VanR_3A2F", "uid1", "107"},
                    {"HRM Strap", "uid2", "v2.1"},
                    {std::string(300, 'x'), "uid3", "1.5"}};
    const json m = decoded(ride);
    const json& infos = m["deviceInfoMesgs"];
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0]["productName"], "Spokewise");
    EXPECT_EQ(infos[1]["productName"], "VanR_3A2F");
    EXPECT_EQ(infos[1]["manufacturer"], "development");
    EXPECT_DOUBLE_EQ(infos[1]["softwareVersion"].get<double>(), 107);
    EXPECT_EQ(infos[2]["productName"], "HRM Strap");
    EXPECT_FALSE(infos[2].contains("softwareVersion"));
    EXPECT_EQ(infos[3]["productName"], std::string(100, 'x'));  // cut to fit its field
    EXPECT_DOUBLE_EQ(infos[3]["softwareVersion"].get<double>(), 1.5);
    for (std::size_t i = 0; i < infos.size(); ++i)
        EXPECT_EQ(infos[i]["deviceIndex"], i == 0 ? json("creator") : json(i));
}

// A ride stored before pauses were kept, without any readable sample: still a valid file.
TEST_F(ActivityFiles, RideWithoutSamplesOrPauses) {
    RideExport ride;
    ride.start = ridefx::at(2019, 3, 14, 16, 22, 5);
    ride.totals.time = 0;
    const json m = decoded(ride);
    EXPECT_EQ(m.value("recordMesgs", json::array()).size(), 0u);
    EXPECT_EQ(m["eventMesgs"].size(), 2u);  // start and stop
    EXPECT_EQ(m["sessionMesgs"].size(), 1u);
}

// Values beyond what a field holds are clamped below its invalid value, so the file stays
// valid and the figure reads as the field's maximum, not as missing.
TEST_F(ActivityFiles, OutOfRangeValuesAreClampedIntoTheirFields) {
    RideExport ride;
    ride.start = ridefx::at(2019, 3, 14, 16, 22, 5);
    ExportSample s;
    s.power = 1e9;
    s.cad = 500;
    s.hr = 300;
    s.kmh = 1e6;
    s.balance = -20;  // a left share below 0: the right crank's 100 %
    s.hasPosition = true;
    s.lat = -90;
    s.lon = 180;
    ride.samples = {s};
    ride.totals.time = 1;
    ride.totals.maxPower = 1e12;
    const json m = decoded(ride);
    ASSERT_EQ(m["recordMesgs"].size(), 1u);
    const json& r = m["recordMesgs"][0];
    EXPECT_EQ(r["power"], 65534);
    EXPECT_EQ(r["cadence"], 254);
    EXPECT_EQ(r["heartRate"], 254);
    EXPECT_DOUBLE_EQ(r["speed"].get<double>(), 65.534);
    EXPECT_EQ(r["leftRightBalance"], 128 + 100);
    EXPECT_EQ(r["positionLat"], -1073741824);  // -2^30
    EXPECT_EQ(r["positionLong"], 2147483646);  // 2^31 does not fit: the largest valid value
    EXPECT_EQ(m["sessionMesgs"][0]["maxPower"], 65534);
}

// A trainer ride of a two-step plan whose second step the ride reached at riding second 2: a
// lap a step, each with its own figures (the last sample of each second: 205 and 210 W, then
// 215, 220 and 225 W), the plan as a workout with its steps, and a TCX Lap a step.
TEST_F(ActivityFiles, AWorkoutRideHasALapAStepAndItsPlan) {
    RideExport ride = trainerRide();
    ride.totals.avgPower = 215;
    WorkoutRun run;
    run.plan = {"Two steps",
                {{120, TargetKind::FtpShare, 0.5, 0.75, 0}, {60, TargetKind::Watts, 250, 250, 0}},
                {}};
    run.laps = {{0, 0}, {2, 1}};
    ride.workout = run;
    const json m = decoded(ride);
    const json& laps = m["lapMesgs"];
    ASSERT_EQ(laps.size(), 2u);
    const struct {
        double timer, elapsed;
        int avgPower, maxPower, step;
        std::int64_t start;
    } want[] = {{2, 2, 208, 210, 0, kStartFit}, {3, 8, 220, 225, 1, kStartFit + 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(laps[i]["totalTimerTime"].get<double>(), want[i].timer);
        EXPECT_DOUBLE_EQ(laps[i]["totalElapsedTime"].get<double>(), want[i].elapsed);
        EXPECT_EQ(laps[i]["avgPower"], want[i].avgPower);
        EXPECT_EQ(laps[i]["maxPower"], want[i].maxPower);
        EXPECT_EQ(laps[i]["wktStepIndex"], want[i].step);
        EXPECT_EQ(laps[i]["startTime"], want[i].start);
    }
    EXPECT_EQ(m["sessionMesgs"][0]["numLaps"], 2);
    ASSERT_EQ(m["workoutMesgs"].size(), 1u);
    EXPECT_EQ(m["workoutMesgs"][0]["wktName"], "Two steps");
    EXPECT_EQ(m["workoutMesgs"][0]["numValidSteps"], 2);
    const json& steps = m["workoutStepMesgs"];
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["durationType"], "time");
    EXPECT_DOUBLE_EQ(steps[0]["durationTime"].get<double>(), 120);
    EXPECT_EQ(steps[0]["targetType"], "power");
    EXPECT_EQ(steps[0]["customTargetPowerLow"], 50);  // % of FTP
    EXPECT_EQ(steps[0]["customTargetPowerHigh"], 75);
    EXPECT_EQ(steps[1]["customTargetPowerLow"], 1250);  // 250 W
    ASSERT_EQ(fitfx::xmllintCheck(tcxPath()), 0);
    EXPECT_EQ(xpath(tcxPath(), "count(//*[local-name()='Lap'])"), "2");
    EXPECT_EQ(xpath(tcxPath(), "string((//*[local-name()='Lap'])[2]/@StartTime)"),
              "2019-03-14T15:22:07Z");
    EXPECT_EQ(xpath(tcxPath(), "count((//*[local-name()='Lap'])[2]//*[local-name()='Trackpoint'])"),
              "3");
}

TEST_F(ActivityFiles, TcxIsWellFormedAndReadsBack) {
    decoded(powerRide());
    ASSERT_EQ(fitfx::xmllintCheck(tcxPath()), 0);
    const auto tp = [](int n, const std::string& rest) {
        return "(//*[local-name()='Trackpoint'])[" + std::to_string(n) + "]" + rest;
    };
    struct Case {
        std::string expression;
        std::string expected;
    };
    const Case table[] = {
        {"count(//*[local-name()='Trackpoint'])", "5"},
        {"count(//*[local-name()='Track'])", "2"},  // a new Track after the pause
        {"string(//*[local-name()='Activity']/@Sport)", "Biking"},
        {"string(//*[local-name()='Lap']/@StartTime)", "2019-03-14T15:22:05Z"},
        {"string(//*[local-name()='Lap']/*[local-name()='TotalTimeSeconds'])", "5"},
        {"string(//*[local-name()='Lap']/*[local-name()='DistanceMeters'])", "5"},
        {"string(//*[local-name()='Lap']/*[local-name()='Calories'])", "1"},
        {"string(" + tp(1, "/*[local-name()='Time']") + ")", "2019-03-14T15:22:05Z"},
        {"count(" + tp(1, "/*[local-name()='HeartRateBpm']") + ")", "0"},
        {"count(" + tp(1, "/*[local-name()='Position']") + ")", "0"},
        {"string(" + tp(2, "//*[local-name()='LatitudeDegrees']") + ")", "24.150101"},
        {"string(" + tp(2, "/*[local-name()='DistanceMeters']") + ")", "2.5"},
        {"string(" + tp(2, "//*[local-name()='Watts']") + ")", "220"},
        {"string(" + tp(2, "/*[local-name()='Cadence']") + ")", "91"},
        {"string(" + tp(2, "/*[local-name()='HeartRateBpm']/*") + ")", "132"},
        {"string(" + tp(4, "/*[local-name()='Time']") + ")", "2019-03-14T15:22:13Z"},
        {"string(" + tp(5, "//*[local-name()='Watts']") + ")", "0"},
    };
    for (const Case& c : table)
        EXPECT_EQ(xpath(tcxPath(), c.expression), c.expected) << c.expression;
}

}  // namespace
}  // namespace sw
