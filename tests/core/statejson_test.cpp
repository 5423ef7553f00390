/*
 * Checks the JSON picture of AppState and uses it to show what events leave alone. stateToJson
 * gives the members under their own names, and stateDump turns that into text even when a host
 * string is not valid UTF-8. The dispatch test compares two such pictures, taken before and after
 * the events, and the last test reads the tyre table out of one.
 */
#include "core/state.h"

#include <gtest/gtest.h>

#include "corefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;

TEST(StateJson, MembersByTheirOwnNames) {
    AppState s;
    s.nowPage = "blueConnect";
    s.table_power = {1, 2.5};
    s.batteryPic = {false, true, false};
    s._zipName.push_back({"vantorin", "107", "1.0.7"});
    s.startTime_table.year = 2019;
    s.decoded = {{"weight", "72"}};
    // A function cannot be written as JSON, so a callback shows only whether it is set: true for
    // this one, false for the empty slots checked below.
    s.ble_listBack = [] {};
    const nlohmann::json j = stateToJson(s);

    EXPECT_EQ(j["W"], 450);
    EXPECT_EQ(j["WH"], 450.0 / 800.0);
    EXPECT_EQ(j["nowPage"], "blueConnect");
    EXPECT_EQ(j["_playing"], 2);
    EXPECT_EQ(j["lastMsg_zero"], 5);
    EXPECT_EQ(j["table_power"], nlohmann::json({1, 2.5}));
    EXPECT_EQ(j["table_30s_power"], nlohmann::json::array());
    EXPECT_EQ(j["batteryPic"], nlohmann::json({false, true, false}));
    EXPECT_EQ(j["batteryPic_L"], nlohmann::json({false, false, false}));
    // Only the first two of the entry's three strings are written; "1.0.7" is left out.
    EXPECT_EQ(j["_zipName"], nlohmann::json::parse(R"([{"_dfuType":"vantorin","_dfuVer":"107"}])"));
    EXPECT_EQ(j["startTime_table"], toJson(s.startTime_table));
    EXPECT_EQ(j["decoded"]["weight"], "72");
    EXPECT_EQ(j["_theFW"], "0");
    EXPECT_EQ(j["tempTime"], "0");
    EXPECT_EQ(j["device_name_list"], "");
    EXPECT_EQ(j["_languageCode"], "");
    EXPECT_EQ(j["ble_listBack"], true);
    for (const char* slot : {"piePower_back", "ERG_SIM_back", "setResis", "calibration_back",
                             "spindown_back", "BLEver_back", "DFU_back"})
        EXPECT_EQ(j[slot], false) << slot;
    // The count catches a member that the checks above do not name. It has to be changed together
    // with stateToJson.
    EXPECT_EQ(j.size(), 114u) << "a member was added or lost";
}

TEST(StateJson, DumpWritesAnyHostText) {
    AppState s;
    s.blueName = "Vanpm \xC3\xA9";  // valid UTF-8 stays as it is
    s.lastGPS_lat = "24.1\xFF";
    s.device_name_list = "\xC3";  // a sequence cut short
    std::string text;
    // The library's own dump throws on invalid UTF-8 by default, so stateDump has to deal with
    // such text first.
    ASSERT_NO_THROW(text = stateDump(s));
    const nlohmann::json j = nlohmann::json::parse(text);
    EXPECT_EQ(j["blueName"], "Vanpm \xC3\xA9");
    // The bytes EF BF BD are U+FFFD, the replacement character. It stands in for the one bad byte,
    // and the valid text before it stays.
    EXPECT_EQ(j["lastGPS_lat"], "24.1\xEF\xBF\xBD");
    EXPECT_EQ(j["device_name_list"], "\xEF\xBF\xBD");
    // Valid texts give the library's own dump, byte for byte.
    s.lastGPS_lat = s.device_name_list = "";
    // Both broken texts are cleared first, since the plain dump on the right would throw on them.
    // The accented blueName is still there, so valid text beyond ASCII is compared too.
    EXPECT_EQ(stateDump(s), stateToJson(s).dump(2));
}

// Sends a payload for many modes under phases that must be ignored, and checks that no handler
// acted in any way the harness can see.
TEST(Dispatch, OtherPhasesChangeNothing) {
    const std::pair<const char*, const char*> events[] = {
        {"msg", "200,48,90,10"},
        {"training", "150,0,102,3048"},
        {"GPS", "24.1,120.6,0.1,25"},
        {"HR", "130"},
        {"otherRpm", "80"},
        {"pie", "1,2,3,4,5,6,7,8,9,10,11,12"},
        {"battery", "200"},
        {"battery2", "40"},
        {"BELConnant", "ON,VanPM_0001,u1,b"},
        {"BELConnant", "OFF,VanPM_0001,u1,b"},
        {"BLE_ver3", "1.0.7"},
        {"BLE_ver4", "1.0"},
        {"extend", "AB00C8"},
        {"zipName", "VanFW_1.0.8.zip"},
        {"PWM", "40"},
        {"app_ver", "v2"},
        {"BLE_table", R"([{"name":"x","rssi":-40,"uid":"u","dType":"b"}])"},
        {"DFU", "1"},
    };
    for (const char* phase : {"began", "", "Pause"}) {
        SCOPED_TRACE(phase);
        CoreHarness h;
        int calls = 0;
        // The callbacks are set so that a call is counted; an empty slot could not show that a
        // handler had tried to use it.
        h.state.piePower_back = [&](const PieLevels&, const PieLevels&) { ++calls; };
        h.state.ble_listBack = [&] { ++calls; };
        h.state.DFU_back = [&](const std::string&) { ++calls; };
        h.state.nowPage = "blueConnect";
        h.state._playing = Playing::Riding;
        // Taken after the setup above, so that a later difference can come only from the events.
        const nlohmann::json before = stateToJson(h.state);
        for (const auto& [mode, payload] : events) EXPECT_FALSE(h.event(mode, payload, phase));
        // Callbacks appear in this picture only as set or not set, so calls to them need the
        // separate count.
        EXPECT_EQ(stateToJson(h.state), before);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(h.host.sent.empty());
        EXPECT_TRUE(h.effects.alerts.empty());
    }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// The two lists are matched by position, so a label added to one without a value in the other
// would shift the pairs after it. Checking the first, a middle and the last entry as well as both
// sizes shows such a shift.
TEST(TyreTable, LabelsAndCircumferencesInStep) {
    const nlohmann::json j = stateToJson(AppState{});
    ASSERT_EQ(j["cir_str"].size(), 15u);
    ASSERT_EQ(j["cir_value"].size(), 15u);
    EXPECT_EQ(j["cir_str"][0], "650 x 35A");
    EXPECT_EQ(j["cir_value"][0], 2090);
    EXPECT_EQ(j["cir_str"][6], "700 x 23C");
    EXPECT_EQ(j["cir_value"][6], 2096);
    EXPECT_EQ(j["cir_str"][14], "other");
    EXPECT_EQ(j["cir_value"][14], 2096) << "the typed entry starts at the default";
}

}  // namespace
}  // namespace sw
