// The command forms and the dispatcher's guards for the modes the core hands to screens.
#include <gtest/gtest.h>

#include <cmath>

#include "core/corefixture.h"

namespace sw {
namespace {

// A host payload that is a valid list nested `depth` deep.
nlohmann::json deepList(int depth) {
    // The value is a JSON string holding the brackets, not a nested array: depth 3 gives the text
    // "[[[]]]". The receiver therefore has to parse it, which is where the depth matters.
    return std::string(depth, '[') + std::string(depth, ']');
}

// GoogleTest builds a new fixture for each test, so state, sent commands and callbacks don't carry
// over from one test to the next.
class BridgeTest : public ::testing::Test, protected corefx::CoreHarness {};

TEST_F(BridgeTest, CommandsCarryTheirPayloadForms) {
    commands.send_to_BLEScan(5);
    commands.send_to_BLEStop();
    commands.send_to_modeSwitch(2);
    commands.send_to_BLEver(2);
    commands.send_to_language({"a", "b"});
    commands.send_to_PWM(0);
    commands.blueConnect_new("AA:01");
    // The forms differ by command: BLEScan and modeSwitch carry numbers, PWM carries its level as
    // text, BLEStop has no payload at all, and BLEver puts its number into the mode name and sends
    // empty text. The language row is the array ["a","b"], as two plain strings don't form an
    // object.
    const std::vector<HostCommand> want = {
        {"BLEScan", 5},
        {"BLEStop", std::nullopt},
        {"modeSwitch", 2},
        {"BLE_ver2", ""},
        {"language", nlohmann::json{"a", "b"}},
        {"PWM", "0"},
        {"BLE_newConnant", "AA:01"},
    };
    EXPECT_EQ(host.sent, want);
    EXPECT_TRUE(host.sent[0].text->is_number());
}

TEST_F(BridgeTest, DeviceListFromTheHostOrPlaceholders) {
    host.reply = R"({"HRM-1": -52})";
    commands.send_to_BLEList();
    EXPECT_EQ(state.device_name_list, nlohmann::json({{"HRM-1", -52}}));
    // A reply that isn't text and a valid list nested too deep both end in the same five
    // placeholder entries.
    for (const nlohmann::json& none : {nlohmann::json(false), deepList(100000)}) {
        host.reply = none;
        commands.send_to_BLEList();
        EXPECT_EQ(state.device_name_list,
                  nlohmann::json(
                      {{"qwe", -35}, {"asd", -60}, {"zxc", -70}, {"qws", -85}, {"wed", -100}}));
    }
}

// The result tells whether the phase was accepted, not whether the mode was known: an unknown mode
// in the pause phase still gives true, while a resume event is refused and leaves the version as
// it was.
TEST_F(BridgeTest, OnlyPausePhaseEventsAreHandled) {
    EXPECT_FALSE(dispatcher.handlePause({"resume", "app_ver", "v9"}));
    EXPECT_EQ(state._appVer, "v0.1");
    EXPECT_TRUE(dispatcher.handlePause({"pause", "app_ver", "v9"}));
    EXPECT_EQ(state._appVer, "v9");
    EXPECT_TRUE(dispatcher.handlePause({"pause", "no-such-mode", "x"}));
}

TEST_F(BridgeTest, CallbackModesReachScreensOnlyWhileTheyAreThere) {
    std::vector<std::string> calls;
    state.ERG_SIM_back = [&](const std::string& t) { calls.push_back("erg " + t); };
    state.setResis = [&](int level) { calls.push_back("resis " + std::to_string(level)); };
    state.calibration_back = [&](const std::string& t) { calls.push_back("cal " + t); };
    state.spindown_back = [&](const std::string& t) { calls.push_back("spin " + t); };
    state.DFU_back = [&](const std::string& t) { calls.push_back("dfu " + t); };
    state.BLEver_back = [&](int n, const std::string& t) {
        calls.push_back("ver" + std::to_string(n) + " " + t);
    };
    const std::vector<NativeEvent> events = {
        {"pause", "ERG_SIM", "A"},  {"pause", "PWM", "40"},          {"pause", "calibration", "C"},
        {"pause", "spindown", "D"}, {"pause", "DFU", "1"},           {"pause", "BLE_ver1", "N"},
        {"pause", "BLE_ver2", "M"}, {"pause", "PWM", "not a level"}, {"pause", "PWM", "35.5"},
    };
    // All callbacks are set already, so only the flags, still unset, hold the calls back. The
    // level 40 is stored all the same, and the two bad levels after it don't replace it.
    for (const auto& e : events) dispatcher.handlePause(e);
    EXPECT_EQ(calls, std::vector<std::string>{"dfu 1"}) << "DFU always reaches its screen";
    EXPECT_EQ(state.resisValue, 40) << "kept before the trainer screen exists";

    calls.clear();
    // With the flags set, the same nine events give seven calls; the two missing ones are the PWM
    // texts "not a level" and "35.5".
    state._menu2Load = state.inCalibration = state.inSpindown = state._infoPageLoad = 1;
    for (const auto& e : events) dispatcher.handlePause(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"erg A", "resis 40", "cal C", "spin D", "dfu 1",
                                               "ver1 N", "ver2 M"}))
        << "a level that is not a whole 0..100 leaves the display alone";
    EXPECT_EQ(state.resisValue, 40);
}

TEST_F(BridgeTest, ScanResultsReachTheListOnlyOnTheConnectionScreen) {
    int refreshes = 0;
    state.ble_listBack = [&] { ++refreshes; };
    const std::string table = R"([{"name":"HRM","rssi":-60,"uid":"u1","dType":"h"}])";
    state.nowPage = "titleMenu";
    dispatcher.handlePause({"pause", "BLE_table", table});
    EXPECT_EQ(state.device_name_list, "");
    state.nowPage = "blueConnect";
    // Four refusals on the right page: not text, broken JSON, an object instead of a list, and a
    // list nested too deep. None may trigger a refresh.
    for (const nlohmann::json& bad : {nlohmann::json(false), nlohmann::json("{broken"),
                                      nlohmann::json("{\"a\":1}"), deepList(100000)})
        dispatcher.handlePause({"pause", "BLE_table", bad});
    EXPECT_EQ(refreshes, 0);
    dispatcher.handlePause({"pause", "BLE_table", table});
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(state.device_name_list[0]["uid"], "u1");
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// Every mode with every kind of bad payload, riding and stopped, on both sides: nothing
// throws, no live value or table takes NaN or infinity, and the document stays valid JSON.
TEST_F(BridgeTest, AnyPayloadOfAnyModeLeavesAValidState) {
    const char* modes[] = {"ERG_SIM",     "extend",     "PWM",       "otherRpm", "training",
                           "background",  "BELConnant", "BLE_table", "msg",      "pie",
                           "battery",     "battery2",   "GPS",       "DFU",      "BLE_ver1",
                           "BLE_ver2",    "BLE_ver3",   "BLE_ver4",  "app_ver",  "HR",
                           "calibration", "spindown",   "zipName"};
    // These aim at number parsing and field counts: 1e999 and the 100000 nines exceed the range of
    // a double, the comma lists are too short, too long, blank or negative, and the last four
    // aren't text at all.
    const std::vector<nlohmann::json> payloads = {
        "",
        ",,,",
        "abc",
        "1,2,3",
        "nan,inf,-inf,1e999",
        std::string(100000, '9'),
        "ON",
        "OFF,,,",
        "ON,a",
        "-1,-2,-3,-4,-5,-6,-7,-8,-9,-10,-11,-12",
        "1,2,3,4,5,6,7,8,9,10,11",
        "0x,--,..,  ",
        false,
        nullptr,
        12.5,
        nlohmann::json::array(),
    };
    state.decoded = {{"weight", ""}, {"circum", "abc"}};
    state.piePower_back = [](const PieLevels&, const PieLevels&) {};
    state.ble_listBack = [] {};
    // State is not reset between rounds, so each payload also meets whatever the earlier ones left
    // behind.
    for (int side : {1, 2}) {
        for (int playing : {2, 3, 4}) {
            state.nowMenu = side;
            state._playing = static_cast<Playing>(playing);
            // The connection page is used in one of the three play states, because BLE_table
            // payloads get as far as the list only there.
            state.nowPage = playing == 3 ? "blueConnect" : "mainMenu";
            // The weight is blank in one play state and 60 in the others, so the modes run both
            // with and without a usable number.
            state.decoded["weight"] = playing == 4 ? nlohmann::json("") : nlohmann::json(60);
            for (const char* mode : modes)
                for (const auto& kt : payloads)
                    EXPECT_NO_THROW(dispatcher.handlePause({"pause", mode, kt})) << mode;
        }
    }
    const nlohmann::json dump = stateToJson(state);
    const std::string text = dump.dump();
    // The JSON library writes NaN and infinity as null, so a text search finds them at any depth.
    // It also means that no field of this dump may be null for another reason.
    EXPECT_EQ(text.find("null"), std::string::npos) << "a NaN or infinity became null";
    // With exceptions turned off, parse returns a discarded value for invalid text instead of
    // throwing.
    EXPECT_FALSE(nlohmann::json::parse(state.decoded.encode(), nullptr, false).is_discarded());
    // Checks the live values directly, so the result doesn't depend on which fields stateToJson
    // writes.
    for (double v : {state.livePower, state.liveCadence, state.liveSpeed, state.liveHeartRate,
                     state._balance, state._maxPower, state._maxSpeed, state.totalDistance})
        EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace sw
