#include "core/devicelinks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "corefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;

TEST(FirmwareName, KindAndVersionFromThePackageName) {
    struct Case {
        const char* name;
        const char* kind;
        const char* version;
    };
    const Case cases[] = {
        {"VanFW_1.0.7.zip", "vantorin", "107"},
        {"vanfw_2.3.4.ZIP", "vantorin", "234"},
        {"LEFT_0123.zip", "lef", "0123"},
        {"BRE_FW_8001A20BCD.zip", "bre", "8001a20bcd"},
        {"FOR_0123456789AB.zip", "for", "23456789ab"},
        {"HRM_1.0.zip", "", ""},
        {"", "", ""},
        // Shorter than the windows: what is there.
        {"lef1.zip", "lef", "lef1"},
        {"Van.zip", "vantorin", "vn"},
        {"bre", "bre", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FirmwareEntry e = parseFirmwareName(c.name);
        EXPECT_EQ(e._dfuType, c.kind);
        EXPECT_EQ(e._dfuVer, c.version);
    }
}

TEST(FirmwareCatalogue, EveryEventAppends) {
    CoreHarness h;
    h.event("zipName", "VanFW_1.0.8.zip,BRE_FW_8001A20BCE.zip,notes.txt");
    ASSERT_EQ(h.state._zipName.size(), 3u);
    EXPECT_EQ(h.state.powFw, "108");
    EXPECT_EQ(h.state.cycFw, "8001a20bce");
    EXPECT_EQ(h.state._zipName[2]._dfuType, "");

    h.event("BELConnant", "ON,VanPM_0001,u1,b");
    EXPECT_EQ(h.state._zipCheckVer, "108");
    h.event("zipName", "VanFW_1.0.8.zip,BRE_FW_8001A20BCE.zip,notes.txt");
    EXPECT_EQ(h.state._zipName.size(), 6u);
    h.event("BELConnant", "ON,VanPM_0002,u2,b");
    EXPECT_EQ(h.state._zipCheckVer, "108");
    EXPECT_EQ(h.state._nowCheckingDevice, "vantorin");
}

TEST(FirmwareCheck, NewerCatalogueVersionRaisesTheAlert) {
    struct Case {
        const char* catalogue;
        const char* device;
        const char* reported;
        const char* checking;
        const char* normalised;
        bool newer;
    };
    const Case cases[] = {
        {"VanFW_1.0.8.zip", "VanPM_0001", "1.0.7", "vantorin", "107", true},
        {"VanFW_1.0.8.zip", "VanPM_0001", "1.0.8", "vantorin", "108", false},
        {"VanFW_1.0.8.zip", "VanPM_0001", "1.0.9", "vantorin", "109", false},
        {"LEFT_0123.zip", "R_Vantorin", "0122", "van", "0122", true},
        {"LEFT_0123.zip", "R_Vantorin", "1.0", "van", "1.0", false},
        {"BRE_FW_8001A20BCE.zip", "Brennaloft", "08-00-00-80-01-A2-0B-CD", "bre", "8001a20bcd",
         true},
        {"FOR_8001A20BCD.zip", "Forward T", "08-00-00-80-01-A2-0B-CD", "for", "8001a20bcd", false},
        // Nothing ever matched: never newer.
        {"BRE_FW_8001A20BCE.zip", "VanPM_0001", "0.0.1", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.catalogue << " / " << c.device << " " << c.reported);
        CoreHarness h;
        std::vector<std::pair<int, std::string>> reports;
        h.state.BLEver_back = [&](int field, const std::string& text) {
            reports.emplace_back(field, text);
        };
        h.state._infoPageLoad = 1;
        h.event("zipName", c.catalogue);
        h.event("BELConnant", std::string("ON,") + c.device + ",uid1,b");
        EXPECT_EQ(h.state._nowCheckingDevice, c.checking);
        h.host.sent.clear();
        h.event("BLE_ver3", c.reported);

        ASSERT_FALSE(h.host.sent.empty());
        EXPECT_EQ(h.host.sent[0].mode, "PWM");
        EXPECT_EQ(h.host.sent[0].text, nlohmann::json("0"));
        EXPECT_EQ(h.state._bleVer_fwIn, c.newer ? 1 : 0);
        ASSERT_EQ(h.effects.alerts.size(), c.newer ? 1u : 0u);
        if (c.newer) {
            EXPECT_EQ(h.effects.alerts[0].title, "Message");
            EXPECT_EQ(h.effects.alerts[0].text, "New firmware version can be updated.");
            EXPECT_EQ(h.effects.alerts[0].buttons, std::vector<std::string>{"OK"});
        }
        EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{3, c.normalised}}));

        // The next link up clears the flag.
        h.event("BELConnant", std::string("ON,") + c.device + ",uid2,b");
        EXPECT_EQ(h.state._bleVer_fwIn, 0);
    }
}

TEST(FirmwareCheck, ComparedByCharacterCode) {
    CoreHarness h;
    h.state._nowCheckingDevice = "van";
    h.state._zipCheckVer = "2";
    h.event("BLE_ver3", "10");
    EXPECT_EQ(h.state._bleVer_fwIn, 1);
}

TEST(FirmwareCheck, VersionReportsOnlyWhileTheInfoScreenIsThere) {
    CoreHarness h;
    int reports = 0;
    h.state.BLEver_back = [&](int, const std::string&) { ++reports; };
    h.state._nowCheckingDevice = "bre";
    h.event("BLE_ver3", "1-2");
    h.event("BLE_ver4", "1-2");
    h.event("extend", "AB00C8");
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(h.host.modes(), std::vector<std::string>{"PWM"});
}

TEST(HardwareVersion, NormalisedByDeviceKind) {
    struct Case {
        const char* checking;
        const char* reported;
        const char* shown;
    };
    const Case cases[] = {
        {"bre", "08-00-00-80-01-A2-0B-CD", "008001a20bcd"},
        {"for", "A-B", "ab"},
        {"vantorin", "HW-1.2", "HW-1.2"},
        {"van", "HW-1.2", "HW-1.2"},
        {"", "HW-1.2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checking);
        CoreHarness h;
        std::vector<std::pair<int, std::string>> reports;
        h.state.BLEver_back = [&](int field, const std::string& text) {
            reports.emplace_back(field, text);
        };
        h.state._infoPageLoad = 1;
        h.state._nowCheckingDevice = c.checking;
        h.event("BLE_ver4", c.reported);
        EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{4, c.shown}}));
        EXPECT_TRUE(h.host.sent.empty());
        EXPECT_TRUE(h.effects.alerts.empty());
    }
}

TEST(OtherUnitVersion, HexWindowOrCrankText) {
    struct Case {
        const char* checking;
        const char* payload;
        const char* otherFW;
    };
    const Case cases[] = {
        {"", "AB00C8", "200"},
        {"bre", "AB0102030405", "258"},
        {"van", "ab00c8", "200"},
        {"", "AB0", "0"},
        {"", "AB", "7"},      // nothing in the window: as it was
        {"", "ABZZZZ", "7"},  // not hexadecimal: as it was
        {"vantorin", "AB01020304", "10203"},
        {"vantorin", "AB00C8", "0C8"},
        {"vantorin", "AB", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checking << " " << c.payload);
        CoreHarness h;
        std::vector<std::pair<int, std::string>> reports;
        h.state.BLEver_back = [&](int field, const std::string& text) {
            reports.emplace_back(field, text);
        };
        h.state._infoPageLoad = 1;
        h.state._theFW = "1.0.7";
        h.state._otherFW = "7";
        h.state._nowCheckingDevice = c.checking;
        h.event("extend", c.payload);
        EXPECT_EQ(h.state._otherFW, c.otherFW);
        EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{3, "1.0.7"}}));
    }
}

TEST(LinkUp, SingleUnitByTheTenthCharacter) {
    struct Case {
        const char* name;
        const char* type;
        const char* scene;  // shown when the link comes up
        const char* page;   // `nowPage` then
        int vantorinSingle, nowSingle;
        bool jump;
    };
    const Case cases[] = {
        {"VanPM_001s", "b", "mainMenu", "mainMenu", 1, 1, true},
        {"VanPM_001S", "b", "mainMenu", "mainMenu", 1, 0, false},
        {"VanPM_001s", "b", "blueConnect", "blueConnect", 1, 1, false},
        // The result leaves `nowPage` as the dashboard wrote it; trainer screens write it too.
        {"VanPM_001s", "b", "result", "mainMenu", 1, 1, false},
        {"VanPM_001s", "b", "mainMenu_2", "mainMenu", 1, 1, false},
        {"VanPM_0010", "b", "mainMenu", "mainMenu", 0, 0, false},
        {"VanPM_001s", "h", "mainMenu", "mainMenu", 1, 9, false},  // other types keep _nowSingle
        {"VanPM", "b", "mainMenu", "mainMenu", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.type << " on " << c.scene);
        CoreHarness h;
        h.event("zipName", "VanFW_1.0.8.zip");
        h.effects.shown = c.scene;
        h.state.nowPage = c.page;
        h.state._vantorinSingle = 7;
        h.state._nowSingle = 9;
        h.event("BELConnant", std::string("ON,") + c.name + ",uid1," + c.type);
        EXPECT_EQ(h.state._vantorinSingle, c.vantorinSingle);
        EXPECT_EQ(h.state._nowSingle, c.nowSingle);
        EXPECT_EQ(h.effects.scenes, c.jump ? std::vector<std::string>{"mainMenu_single"}
                                           : std::vector<std::string>{});
    }
}

TEST(LinkUp, StepsAroundTheSlot) {
    CoreHarness h;
    h.state._connecting = 1;
    h.state._bleVer_fwIn = 1;
    h.state.BG_black = true;
    h.state.loading_pic = true;
    h.event("BELConnant", "ON,Brennaloft,uid1,t");
    EXPECT_EQ(h.state._connecting, 0);
    EXPECT_EQ(h.state._bleVer_fwIn, 0);
    EXPECT_EQ(h.host.modes(), std::vector<std::string>{"BLE_ver3"});
    EXPECT_EQ(h.host.sent[0].text, nlohmann::json(""));
    EXPECT_TRUE(h.state.white_debug);
    EXPECT_FALSE(h.state.BG_black);
    EXPECT_FALSE(h.state.loading_pic);
    EXPECT_EQ(h.effects.cancelledTags, std::vector<std::string>{"blueTag"});
    EXPECT_EQ(h.state.blueName, "Brennaloft");
    EXPECT_EQ(h.state.blueUid, "uid1");
    EXPECT_EQ(h.state.blueType, "t");
    // Without a catalogue entry the match values stay.
    EXPECT_EQ(h.state._nowCheckingDevice, "");
}

std::vector<std::string> slotUids(const AppState& s) {
    return {s.blueUid, s.blueUid_2, s.blueUid_3};
}

TEST(Slots, FillInOrderAndFreeByUid) {
    CoreHarness h;
    for (const char* uid : {"a", "b", "c", "d"})
        h.event("BELConnant", std::string("ON,VanPM_000") + uid + "," + uid + ",b");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(h.host.modes().size(), 4u) << "a link with no free slot still asks its version";

    h.event("BELConnant", "OFF,VanPM_000b,b,b");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(h.state.blueName_2, "");
    EXPECT_EQ(h.state.blueType_2, "");
    h.event("BELConnant", "ON,Brennaloft,e,t");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"a", "e", "c"}));
    EXPECT_EQ(h.state.blueName_2, "Brennaloft");

    // A repeated link up of a listed device keeps its one slot, so its link down frees it.
    h.event("BELConnant", "OFF,VanPM_000a,a,b");
    h.event("BELConnant", "ON,Brennaloft,e,t");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"", "e", "c"}));
    h.event("BELConnant", "OFF,Brennaloft,e,t");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"", "", "c"}));

    // An empty uid is never listed.
    h.event("BELConnant", "ON,Nameless,,t");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"", "", "c"}));
    EXPECT_EQ(h.state.blueName, "");
}

TEST(LinkDown, ResetsVersionsAndBatteryDeviceValues) {
    struct Case {
        const char* payload;
        int nowMenu;
        bool batteryReset;
        bool pie;
    };
    const Case cases[] = {
        {"OFF,VanPM,unknown,b", 1, true, true},
        {"OFF,VanPM,unknown,b", 2, true, false},
        {"OFF,Brennaloft,unknown,t", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.payload << " nowMenu " << c.nowMenu);
        CoreHarness h;
        h.event("BELConnant", "ON,VanPM_0001,u1,b");
        int pieCalls = 0;
        PieLevels first{}, second{};
        h.state.piePower_back = [&](const PieLevels& a, const PieLevels& b) {
            ++pieCalls;
            first = a;
            second = b;
        };
        h.state.nowMenu = c.nowMenu;
        h.state._theFW = "1.0.7";
        h.state._otherFW = "1.0.6";
        h.state.batteryPic = {true, false, false};
        h.state.batteryPic_L = {false, true, false};
        h.state.liveCadence = 90;
        h.state.livePower = 200;
        h.state._balance = 47;
        h.event("BELConnant", c.payload);

        EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"u1", "", ""}));
        EXPECT_EQ(h.state._theFW, "0");
        EXPECT_EQ(h.state._otherFW, "0");
        EXPECT_FALSE(h.state.white_debug);
        const std::array<bool, 3> none{};
        EXPECT_EQ(h.state.batteryPic == none, c.batteryReset);
        EXPECT_EQ(h.state.batteryPic_L == none, c.batteryReset);
        EXPECT_EQ(h.state.liveCadence, c.batteryReset ? 0 : 90);
        EXPECT_EQ(h.state.livePower, c.batteryReset ? 0 : 200);
        EXPECT_EQ(h.state._balance, c.batteryReset ? 50 : 47);
        ASSERT_EQ(pieCalls, c.pie ? 1 : 0);
        if (c.pie) {
            PieLevels twos;
            twos.fill(2);
            EXPECT_EQ(first, twos);
            EXPECT_EQ(second, twos);
        }
    }
}

TEST(LinkChange, ListCallbackCallsOnTheConnectionScreen) {
    struct Case {
        const char* payload;
        const char* page;
        int calls;
    };
    const Case cases[] = {
        {"ON,VanPM_0001,u1,b", "blueConnect", 2}, {"OFF,VanPM_0001,u1,b", "blueConnect", 1},
        {"ON,VanPM_0001,u1,b", "mainMenu", 0},    {"OFF,VanPM_0001,u1,b", "titleMenu", 0},
        {"ON,VanPM_0001,u1", "blueConnect", 0},   {"MAYBE,VanPM_0001,u1,b", "blueConnect", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.payload << " on " << c.page);
        CoreHarness h;
        int calls = 0;
        h.state.ble_listBack = [&] { ++calls; };
        h.state.nowPage = c.page;
        h.event("BELConnant", c.payload);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(LinkChange, ShortEventIsDroppedWhole) {
    CoreHarness h;
    h.state.white_debug = true;
    const nlohmann::json before = stateToJson(h.state);
    for (const char* payload : {"", "ON", "ON,VanPM_0001", "OFF,VanPM_0001,u1"})
        h.event("BELConnant", payload);
    EXPECT_EQ(stateToJson(h.state), before);
    EXPECT_TRUE(h.host.sent.empty());
    EXPECT_TRUE(h.effects.cancelledTags.empty());
}

}  // namespace
}  // namespace sw
