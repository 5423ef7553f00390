/*
 * Checks the screen shown after a ride: which record it reads, the order and wording of its
 * values, the FTP tip, the mailed file and what leaving sends to the host. open() writes a list
 * into state.decoded and then enters the scene, which shows the first record, taken from myRecord
 * for result and from myTrainRecord for result_2. Going to another scene removes the screen, so
 * tests that try several records go to titleMenu between them. Messages to the host pile up in
 * host.sent, which is cleared before the step under test.
 */
#include "screens/rideresult.h"

#include <algorithm>
#include <functional>
#include <map>

#include "screenfixture.h"
#include "valuetexts.h"

namespace sw::test {
namespace {

// A power-meter record as a normal hour-long ride stores it.
nlohmann::json sampleRecord() {
    // The members agree with each other: 182.11 / 200 is the factor 0.91, an hour at that factor
    // scores 0.91055² × 100 = 82.91, and 150 W for 3600 s are 540 kJ, or 129.06 kcal.
    return {{"date", "20260302093000"},
            {"time", 3600},
            {"pasueTime", 0},
            {"distance", 25.37},
            {"avgPower", 150},
            {"maxPower", 402},
            {"avgHR", 131.5},
            {"maxHR", 171},
            {"avgCadence", 88.25},
            {"maxCadence", 112},
            {"avgSpeed", 25},
            {"avgSpeedMoving", 26.5},
            {"maxSpeed", 48.3},
            {"pedalBalance", 50},
            {"NormalizedPower", 182.11},
            {"IntensityFactor", 0.91},
            {"TrainingStressScore", 82.91},
            {"FTP", 200},
            {"cal", 129.06}};
}

class RideResultTest : public ScreenFixture {
protected:
    RideResult* open(const char* scene, const char* list, nlohmann::json records) {
        state.decoded.set(list, std::move(records));
        go(scene);
        // this-> is needed because the parameter scene hides the fixture's template.
        return this->scene<RideResult>(scene);
    }
    static std::map<std::string, std::string> values(const RideResult& screen) {
        return valueTexts(screen.valueList());
    }
    // The title shown with each value text.
    static std::map<std::string, std::string> titles(const RideResult& screen) {
        // Keyed by the row's name, which does not change with the language as the titles do.
        std::map<std::string, std::string> out;
        for (const auto& section : screen.valueList().sections)
            for (const auto& row : section.rows)
                out[row.name.toStdString()] = row.title.toStdString();
        return out;
    }
};

TEST_F(RideResultTest, ShowsTheNewestRecordInSectionsInOrder) {
    auto older = sampleRecord();
    // An average power that would show if the second record were read.
    older["avgPower"] = 99;
    auto* screen = open("result", "myRecord", {sampleRecord(), older});
    ASSERT_NE(screen, nullptr);

    // Collected into vectors rather than a map, so the order of sections and rows is compared too.
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    for (const auto& section : screen->valueList().sections) {
        shown.push_back({section.title.toStdString(), {}});
        for (const auto& row : section.rows) shown.back().second.push_back(row.name.toStdString());
    }
    const std::vector<std::pair<std::string, std::vector<std::string>>> want = {
        {"Duration",
         {"distanceValue", "timeValue", "movingTimeValue", "elapsedTimeValue", "avgSpeedValue",
          "avgMovingValue", "maxSpeedValue"}},
        {"Power",
         {"avgPowerValue", "maxPowerValue", "pedalBalanceValue", "pedalBalanceRightValue",
          "normalizedPowerValue", "intensityFactorValue", "trainingStressScoreValue", "ftpValue",
          "powerValue"}},
        {"Bike Cadence", {"avgCadenceValue", "maxCadenceValue"}},
        {"Heart Rate", {"avgHrValue", "maxHrValue"}},
        {"Calories", {"caloriesValue"}},
    };
    EXPECT_EQ(shown, want);

    // Distance is cut, not rounded, so 25.37 shows 25.3. timeValue is time plus pasueTime,
    // movingTimeValue is time alone.
    const std::map<std::string, std::string> wantValues = {
        {"distanceValue", "25.3 km"},
        {"timeValue", "1:00:00"},
        {"movingTimeValue", "1:00:00"},
        {"elapsedTimeValue", "0:00:00"},
        {"avgSpeedValue", "25 km/h"},
        {"avgMovingValue", "26.5 km/h"},
        {"maxSpeedValue", "48.3 km/h"},
        {"avgPowerValue", "150 watts"},
        {"maxPowerValue", "402 watts"},
        {"pedalBalanceValue", "50 % L"},
        {"pedalBalanceRightValue", "50 % R"},
        {"normalizedPowerValue", "182.11 watts"},
        {"intensityFactorValue", "0.91"},
        {"trainingStressScoreValue", "82.91"},
        {"ftpValue", "200 watts"},
        {"powerValue", "540 kJ"},
        {"avgCadenceValue", "88.25 rpm"},
        {"maxCadenceValue", "112 rpm"},
        {"avgHrValue", "131.5 bpm"},
        {"maxHrValue", "171 bpm"},
        {"caloriesValue", "129.06 Kcal"},
    };
    // Compares whole maps, so a row too many or missing fails as well.
    EXPECT_EQ(values(*screen), wantValues);

    const auto t = titles(*screen);
    EXPECT_EQ(t.at("normalizedPowerValue"), "Normalized Power®");
    EXPECT_EQ(t.at("intensityFactorValue"), "Intensity Factor®(IF®)");
    EXPECT_EQ(t.at("trainingStressScoreValue"), "Training Stress Score®");
    EXPECT_EQ(t.at("pedalBalanceRightValue"), "");
    // The row shows `pasueTime`, and says so.
    EXPECT_EQ(t.at("elapsedTimeValue"), "Paused Time");
    EXPECT_EQ(t.at("powerValue"), "Power");
    EXPECT_FALSE(screen->values()->ftpTipShown());
}

// Records that differ from the sample in a few members, and the texts they must show.
struct RecordCase {
    const char* name;
    // A null value takes the member out of the record instead of storing a null.
    nlohmann::json changes;
    int switchKmMi;
    std::map<std::string, std::string> expected;
};

TEST_F(RideResultTest, ValueTextsFollowTheRecordAndUnits) {
    // Some numbers behind the texts: 3725 + 65 s are 3790 s, or 1:03:10. A balance of 0 means no
    // data, so the right side is 0 too and not 100. 1.6399 km is first cut to 1.6, which is 0.99
    // mi and shows 0.9. The energy is 155.07 W × 718 s = 111.34 kJ, while a cal of 129.06 would
    // stand for 540. A text holding a number is read as that number; the other text, the list and
    // the missing member count as 0.
    const RecordCase cases[] = {
        {"time texts",
         {{"time", 3725}, {"pasueTime", 65}},
         1,
         {{"timeValue", "1:03:10"},
          {"movingTimeValue", "1:02:05"},
          {"elapsedTimeValue", "0:01:05"}}},
        {"balance 52.5",
         {{"pedalBalance", 52.5}},
         1,
         {{"pedalBalanceValue", "52.5 % L"}, {"pedalBalanceRightValue", "47.5 % R"}}},
        {"no balance data",
         {{"pedalBalance", 0}},
         1,
         {{"pedalBalanceValue", "0 % L"}, {"pedalBalanceRightValue", "0 % R"}}},
        {"all on the left",
         {{"pedalBalance", 100}},
         1,
         {{"pedalBalanceValue", "100 % L"}, {"pedalBalanceRightValue", "0 % R"}}},
        {"distance brought down, not rounded",
         {{"distance", 12.3999}},
         1,
         {{"distanceValue", "12.3 km"}}},
        {"miles",
         {{"distance", 10.0}, {"avgSpeed", 25}, {"avgSpeedMoving", 30}, {"maxSpeed", 50.1}},
         2,
         {{"distanceValue", "6.2 mi"},
          {"avgSpeedValue", "15.5 mi/h"},
          {"avgMovingValue", "18.6 mi/h"},
          {"maxSpeedValue", "31.1 mi/h"},
          {"avgPowerValue", "150 watts"},
          {"caloriesValue", "129.06 Kcal"}}},
        {"miles from the distance already brought down to 0.1",
         {{"distance", 1.6399}},
         2,
         {{"distanceValue", "0.9 mi"}}},
        {"energy is the work, as on the detail, whatever cal says",
         {{"cal", 129.06}, {"avgPower", 155.07}, {"time", 718}},
         1,
         {{"powerValue", "111.34 kJ"}, {"caloriesValue", "129.06 Kcal"}}},
        {"zero ride",
         {{"time", 0}, {"pasueTime", 0}, {"distance", 0}, {"cal", 0}},
         1,
         {{"timeValue", "0:00:00"}, {"distanceValue", "0 km"}, {"powerValue", "0 kJ"}}},
        {"members missing or not numbers",
         {{"avgPower", nullptr}, {"maxPower", "abc"}, {"maxHR", {1, 2}}, {"avgHR", "140"}},
         1,
         {{"avgPowerValue", "0 watts"},
          {"maxPowerValue", "0 watts"},
          {"maxHrValue", "0 bpm"},
          {"avgHrValue", "140 bpm"}}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = sampleRecord();
        for (const auto& [member, value] : c.changes.items()) {
            if (value.is_null())
                record.erase(member);
            else
                record[member] = value;
        }
        state.decoded["switchKmMi"] = c.switchKmMi;
        go("titleMenu");  // removes the last result, so the next visit rebuilds it
        auto* screen = open("result", "myRecord", {record});
        ASSERT_NE(screen, nullptr);
        const auto shown = values(*screen);
        // Only the texts a case names are checked; at() throws if a row is missing, which fails
        // the test.
        for (const auto& [name, text] : c.expected) {
            SCOPED_TRACE(name);
            EXPECT_EQ(shown.at(name), text);
        }
    }
}

TEST_F(RideResultTest, WithoutFtpTheRatiosShowDashesAndTheTip) {
    struct Case {
        nlohmann::json ftp;  // null: the member is missing
        bool tip;
    };
    // An FTP of 0 and no FTP at all must look the same.
    for (const Case& c : {Case{0, true}, Case{nullptr, true}, Case{200, false}}) {
        SCOPED_TRACE(c.ftp.dump());
        auto record = sampleRecord();
        if (c.ftp.is_null())
            record.erase("FTP");
        else
            record["FTP"] = c.ftp;
        go("titleMenu");
        auto* screen = open("result", "myRecord", {record});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->values()->ftpTipShown(), c.tip);
        const auto shown = values(*screen);
        for (const char* name : {"normalizedPowerValue", "intensityFactorValue",
                                 "trainingStressScoreValue", "ftpValue"}) {
            SCOPED_TRACE(name);
            // Compares two booleans: dashes exactly when the tip is expected, so the case with FTP
            // 200 also checks that no dashes show.
            EXPECT_EQ(shown.at(name) == "---", c.tip);
        }
        // The rest of the power section is unaffected.
        EXPECT_EQ(shown.at("avgPowerValue"), "150 watts");
        EXPECT_EQ(shown.at("powerValue"), "540 kJ");
        EXPECT_EQ(screen->values()->ftpTip(), "Please fill FTP in User Information.");
        EXPECT_EQ(screen->values()->ftpTipFields(),
                  "Normalized Power,Intensity Factor,Training Stress Score");
    }
}

TEST_F(RideResultTest, TrainerResultReadsTrainerListAndLeavesBalanceAtZero) {
    // Date and power differ from the ride in myRecord, so the file name, the 210 watts and the
    // energy show which list was read.
    auto trainerRide = sampleRecord();
    trainerRide["date"] = "20260301180000";
    trainerRide["pedalBalance"] = 52.5;
    trainerRide["avgPower"] = 210;
    state.decoded.set("myRecord", {sampleRecord()});
    auto* screen = open("result_2", "myTrainRecord", {trainerRide});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->trainer());
    const auto shown = values(*screen);
    // A plain 0 without unit or side, although the record holds 52.5.
    EXPECT_EQ(shown.at("pedalBalanceValue"), "0");
    EXPECT_EQ(shown.at("pedalBalanceRightValue"), "0");
    EXPECT_EQ(shown.at("avgPowerValue"), "210 watts");
    EXPECT_EQ(shown.at("powerValue"), "756 kJ");  // 210 W for 3600 s

    host.sent.clear();
    screen->share();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].mode, "mail");
    EXPECT_EQ(host.sent[0].text, nlohmann::json("20260301180000.csv"));
}

TEST_F(RideResultTest, HomeAndShareSendWhatEachSideNeeds) {
    rt.scenes().registerScene("mainMenu", [] { return std::make_unique<Scene>(); });
    rt.scenes().registerScene("mainMenu_2", [] { return std::make_unique<Scene>(); });
    struct Case {
        const char* scene;
        const char* list;
        const char* home;
        // The messages home() must send and no others: the power-meter side closes GPS, the
        // trainer side sends nothing.
        std::vector<std::string> homeModes;
    };
    const Case cases[] = {
        {"result", "myRecord", "mainMenu", {"GPS_close"}},
        {"result_2", "myTrainRecord", "mainMenu_2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto older = sampleRecord();
        // The second ride gets another date, so the mailed name shows that the first was chosen.
        older["date"] = "20250101070000";
        auto* screen = open(c.scene, c.list, {sampleRecord(), older});
        ASSERT_NE(screen, nullptr);
        host.sent.clear();
        screen->share();
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].mode, "mail");
        EXPECT_EQ(host.sent[0].text, nlohmann::json("20260302093000.csv"));

        host.sent.clear();
        screen->home();
        EXPECT_EQ(host.modes(), c.homeModes);
        // Guards the index: the trainer case has no message to look at.
        if (!c.homeModes.empty()) {
            EXPECT_EQ(host.sent[0].text, nlohmann::json(""));
        }
        EXPECT_EQ(rt.scenes().current(), c.home);
        EXPECT_FALSE(rt.scenes().exists(c.scene)) << "rebuilt on every visit";
    }
}

// The result leaves `nowPage` at "mainMenu", so a single unit linking there must not be
// taken for one linking on the dashboard; and no way out of the result may leave GPS on.
TEST_F(RideResultTest, ASingleUnitLinkingOnTheResultKeepsItAndLeavingClosesGps) {
    struct Case {
        const char* what;
        // Takes the screen as an argument, as each case opens a new one.
        std::function<void(RideResult&)> leave;
        const char* landsOn;
    };
    // home() and a plain scene change are two separate ways out, and GPS must be closed by both.
    const Case cases[] = {
        {"Home", [](RideResult& r) { r.home(); }, "mainMenu"},
        {"a scene change from elsewhere", [this](RideResult&) { go("mainMenu_single"); },
         "mainMenu_single"},
    };
    state.decoded["firstOpen"] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        go("mainMenu");
        auto* screen = open("result", "myRecord", {sampleRecord()});
        ASSERT_NE(screen, nullptr);
        // The test means something only from this state; with another page named there, the link
        // could not be mistaken for one on the dashboard.
        ASSERT_EQ(state.nowPage, "mainMenu");
        host.sent.clear();
        // Plays the link of a single unit. It sets _nowSingle but must not move the user off the
        // result.
        event("BELConnant", "ON,Vantorin0s1,u1,b");
        wait(100);
        EXPECT_EQ(state._nowSingle, 1);
        EXPECT_EQ(rt.scenes().current(), "result");

        // Drops what the link sent, so only leaving is counted.
        host.sent.clear();
        c.leave(*screen);
        EXPECT_EQ(rt.scenes().current(), c.landsOn);
        const auto modes = host.modes();
        // Exactly one: 0 would leave GPS running, 2 would mean that it was closed twice on the way
        // out.
        EXPECT_EQ(std::count(modes.begin(), modes.end(), "GPS_close"), 1);
    }
}

TEST_F(RideResultTest, EmptyOrBrokenListShowsZerosAndMailsNothing) {
    // No ride, no list at all, an entry that is not a record, and a record without members: each
    // must still fill the screen.
    const nlohmann::json lists[] = {nlohmann::json::array(), "not a list",
                                    nlohmann::json::array({42}),
                                    nlohmann::json::array({nlohmann::json::object()})};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.dump());
        go("titleMenu");
        auto* screen = open("result", "myRecord", list);
        ASSERT_NE(screen, nullptr);
        const auto shown = values(*screen);
        // All rows are there, 7 + 9 + 2 + 2 + 1 over the five sections.
        EXPECT_EQ(shown.size(), 21u);
        EXPECT_EQ(shown.at("distanceValue"), "0 km");
        EXPECT_EQ(shown.at("timeValue"), "0:00:00");
        EXPECT_EQ(shown.at("pedalBalanceRightValue"), "0 % R");
        // Without a record there is no FTP either, so this ends in dashes like a ride that lacks
        // one.
        EXPECT_EQ(shown.at("ftpValue"), "---");
        EXPECT_TRUE(screen->values()->ftpTipShown());
        host.sent.clear();
        screen->share();
        EXPECT_TRUE(host.sent.empty()) << "no ride, no file to mail";
    }
}

TEST_F(RideResultTest, TitlesComeInTheLanguageShown) {
    // The language is set before the screen opens; the section title, the row titles and the share
    // text must all follow it.
    state.lang.initial("de");
    auto* screen = open("result", "myRecord", {sampleRecord()});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->valueList().sections.front().title.toStdString(), "Dauer");
    EXPECT_EQ(titles(*screen).at("normalizedPowerValue"), "Normalisierte Leistung®");
    EXPECT_EQ(titles(*screen).at("elapsedTimeValue"), "Pausenzeit");
    EXPECT_EQ(screen->texts().value("_SHARE").toString(), "Teilen");
}

}  // namespace
}  // namespace sw::test
