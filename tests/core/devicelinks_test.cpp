/*
 * Drives the core with the host's named events (package list, link up or down, version reports)
 * and checks the resulting state, messages to the host, alerts and scene changes. Order matters:
 * "zipName" fills the package catalogue, "BELConnant" picks the package that fits the linked
 * device, and "BLE_ver3" is then compared with that package. Tests that need the core build a
 * fresh `CoreHarness`, so nothing carries over between cases. Name parsing and version comparison
 * are tested directly, without a core.
 */
#include "core/devicelinks.h"
#include "core/firmwarecheck.h"

#include <gtest/gtest.h>

#include <optional>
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
    // The kind is matched without regard to case, and the version comes from the end of the name
    // before the extension, in lower case. A vantorin version takes every other character of the
    // last five, so "1.0.7" gives "107" and "Van" gives "vn". A "lef" version is the last four
    // characters; "bre" and "for" take the last ten, so "0123456789AB" gives "23456789ab". An
    // unknown kind leaves both fields empty.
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
    // A name of no known kind is still listed, with an empty kind, so the list has three entries.
    ASSERT_EQ(h.state._zipName.size(), 3u);
    EXPECT_EQ(h.state.powFw, "108");
    EXPECT_EQ(h.state.cycFw, "8001a20bce");
    EXPECT_EQ(h.state._zipName[2]._dfuType, "");

    h.event("BELConnant", "ON,VanPM_0001,u1,b");
    EXPECT_EQ(h.state._zipCheckVer, "108");
    h.event("zipName", "VanFW_1.0.8.zip,BRE_FW_8001A20BCE.zip,notes.txt");
    // The second list is added to the first, 3 + 3 = 6, and duplicates stay. The version picked at
    // link up is the same either way.
    EXPECT_EQ(h.state._zipName.size(), 6u);
    h.event("BELConnant", "ON,VanPM_0002,u2,b");
    EXPECT_EQ(h.state._zipCheckVer, "108");
    EXPECT_EQ(h.state._nowCheckingDevice, "vantorin");
}

// The report is the side's device's; it is older than its package only when its version,
// read part by part as numbers, is smaller.
TEST(FirmwareCheck, AnOlderDeviceThanItsPackageRaisesTheAlert) {
    struct Case {
        const char* catalogue;
        int side;
        const char* link;  // "name,uid,type"
        const char* reported;
        const char* checking;
        const char* normalised;
        bool older;
    };
    // The comparison uses the report as received, not its shortened form: "1.0.10" is shown as
    // "101", which is below 108, but its last part 10 is above 8, so there is no alert. Likewise
    // "2" is older than "0123" because 2 is less than 123. For the trainer kinds the hyphens go
    // and the last ten hexadecimal digits count, so an ending of CD is older than CE.
    const Case cases[] = {
        {"VanFW_1.0.8.zip", 1, "VanPM_0001,u1,b", "1.0.7", "vantorin", "107", true},
        {"VanFW_1.0.8.zip", 1, "VanPM_0001,u1,b", "1.0.8", "vantorin", "108", false},
        {"VanFW_1.0.8.zip", 1, "VanPM_0001,u1,b", "1.0.9", "vantorin", "109", false},
        {"VanFW_1.0.8.zip", 1, "VanPM_0001,u1,b", "1.0.10", "vantorin", "101", false},
        {"LEFT_0123.zip", 1, "R_Vantorin,u1,b", "0122", "van", "0122", true},
        {"LEFT_0123.zip", 1, "R_Vantorin,u1,b", "0124", "van", "0124", false},
        {"LEFT_0123.zip", 1, "R_Vantorin,u1,b", "2", "van", "2", true},
        {"BRE_FW_8001A20BCE.zip", 2, "Brennaloft,u1,t", "08-00-00-80-01-A2-0B-CD", "bre",
         "8001a20bcd", true},
        {"FOR_8001A20BCD.zip", 2, "Forward T,u1,t", "08-00-00-80-01-A2-0B-CD", "for", "8001a20bcd",
         false},
        // A device with no package of its own is never told of another's.
        {"BRE_FW_8001A20BCE.zip", 1, "VanPM_0001,u1,b", "0.0.1", "", "", false},
        // The trainer's report while the power-meter side is in use, or an unreadable one.
        {"BRE_FW_8001A20BCE.zip", 1, "Brennaloft,u1,t", "08-00", "bre", "0800", false},
        {"VanFW_1.0.8.zip", 1, "VanPM_0001,u1,b", "v1.x", "vantorin", "v.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.catalogue << " / " << c.link << " " << c.reported);
        CoreHarness h;
        std::vector<std::pair<int, std::string>> reports;
        h.state.BLEver_back = [&](int field, const std::string& text) {
            reports.emplace_back(field, text);
        };
        // Version texts reach `BLEver_back` only while this is set.
        h.state._infoPageLoad = 1;
        // The alert takes its title and text from the catalogue, so a language must be loaded
        // first.
        h.state.lang.initial("en");
        // Chooses the side in use, 1 for the power meter and 2 for the trainer. A report from a
        // device on the other side raises nothing.
        h.state.nowMenu = c.side;
        // The packages must be known before the link comes up, because that is when the one to
        // compare with is chosen.
        h.event("zipName", c.catalogue);
        h.event("BELConnant", std::string("ON,") + c.link);
        EXPECT_EQ(h.state._nowCheckingDevice, c.checking);
        h.event("BLE_ver3", c.reported);

        EXPECT_EQ(h.state._bleVer_fwIn, c.older ? 1 : 0);
        ASSERT_EQ(h.effects.alerts.size(), c.older ? 1u : 0u);
        if (c.older) {
            EXPECT_EQ(h.effects.alerts[0].title, "Message");
            EXPECT_EQ(h.effects.alerts[0].text, "New firmware version can be updated.");
            EXPECT_EQ(h.effects.alerts[0].buttons, std::vector<std::string>{"OK"});
        }
        // The text is passed on exactly once whether or not an alert is raised, even when the
        // version is unreadable.
        EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{3, c.normalised}}));

        // The next link up clears the flag.
        h.event("BELConnant", std::string("ON,") + c.link);
        EXPECT_EQ(h.state._bleVer_fwIn, 0);
    }
}

TEST(FirmwareCheck, VersionsCompareAsNumbersPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int base;
        std::optional<int> order;
    };
    // Parts compare as numbers, so "2" is below "10" although it sorts after it as text. Dot and
    // hyphen both separate, leading zeros do not count, and a missing last part counts as 0, which
    // makes "1.0" equal "1.0.0". In base 16 the case of the digits is ignored, and ten digits take
    // 40 bits, more than a 32-bit integer holds. An empty or unreadable part gives no order at all
    // instead of a guess.
    const Case cases[] = {
        {"2", "10", 10, -1},
        {"1.0.9", "1.0.8", 10, 1},
        {"0124", "0123", 10, 1},
        {"1.0", "1.0.0", 10, 0},
        {"1-2", "1.3", 10, -1},
        {"a0", "9f", 16, 1},
        {"8001a20bcd", "8001A20BCE", 16, -1},
        {"", "1", 10, std::nullopt},
        {"1..2", "1", 10, std::nullopt},
        {"1.x", "1", 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(compareVersions(c.a, c.b, c.base), c.order);
    }
}

// Once a run for each device: a relink or another visit's report does not repeat it, and a
// strap linked after the crank brings none (the host answers for the crank).
TEST(FirmwareCheck, ANewerPackageIsAnnouncedOncePerDevice) {
    CoreHarness h;
    h.state.nowMenu = 1;
    h.state.lang.initial("de");
    h.event("zipName", "VanFW_1.0.8.zip,LEFT_0123.zip");
    h.event("BELConnant", "ON,VanPM_0001,u1,b");
    h.event("BLE_ver3", "1.0.7");
    h.event("BELConnant", "ON,HRBand_3A91,u2,h");
    h.event("BLE_ver3", "1.0.7");
    // Unlinking and linking again clears the flag but not the memory of having told this device.
    h.event("BELConnant", "OFF,VanPM_0001,u1,b");
    h.event("BELConnant", "ON,VanPM_0001,u1,b");
    h.event("BLE_ver3", "1.0.7");
    ASSERT_EQ(h.effects.alerts.size(), 1u);
    EXPECT_EQ(h.effects.alerts[0].title, "Hinweis");
    EXPECT_EQ(h.effects.alerts[0].text, "Eine neue Firmware-Version ist verfügbar.");
    EXPECT_EQ(h.effects.alerts[0].buttons, std::vector<std::string>{"OK"});
    // The last report set the flag again although no second alert was shown: the flag follows the
    // comparison, the alert is once per device.
    EXPECT_EQ(h.state._bleVer_fwIn, 1);
    // Another device of the same kind is told of its own.
    h.event("BELConnant", "OFF,VanPM_0001,u1,b");
    // This name matches the LEFT package, so 0122 is compared with 0123 and is older.
    h.event("BELConnant", "ON,R_Vantorin,u3,b");
    h.event("BLE_ver3", "0122");
    EXPECT_EQ(h.effects.alerts.size(), 2u);
}

// The trainer's load is dropped only when nothing holds it: no ride, and trainerGo not built
// or in RESIST at level 0.
TEST(FirmwareCheck, AVersionReportResetsTheTrainerOnlyWhenNoLoadIsShown) {
    // `menu2Load` tells whether trainerGo is built, `mode` 1 is RESIST, and `level` is the
    // resistance value.
    struct Case {
        Playing playing;
        int menu2Load;
        int mode;
        int level;
        bool reset;
    };
    // With trainerGo not built, the mode and level are ignored, so mode 2 at level 40 still
    // resets. Once it is built, only mode 1 at level 0 does, and a ride, even a paused one, rules
    // it out in any case.
    const Case cases[] = {
        {Playing::Stopped, 0, 1, 0, true},  {Playing::Stopped, 0, 2, 40, true},
        {Playing::Stopped, 1, 1, 0, true},  {Playing::Stopped, 1, 1, 60, false},
        {Playing::Stopped, 1, 2, 0, false}, {Playing::Stopped, 1, 3, 0, false},
        {Playing::Riding, 0, 1, 0, false},  {Playing::Paused, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.playing) << " " << c.menu2Load << " "
                                        << c.mode << " " << c.level);
        CoreHarness h;
        h.state._playing = c.playing;
        h.state._menu2Load = c.menu2Load;
        h.state.trainerMode = c.mode;
        h.state.resisValue = c.level;
        h.event("BLE_ver3", "1.0.7");
        // No link comes up in this test, so a version request cannot be among the messages.
        EXPECT_EQ(h.host.modes(),
                  c.reset ? std::vector<std::string>{"PWM"} : std::vector<std::string>{});
    }
}

// The callback is set but the info screen is not marked as loaded, so none of the three events may
// call it.
TEST(FirmwareCheck, VersionReportsOnlyWhileTheInfoScreenIsThere) {
    CoreHarness h;
    int reports = 0;
    h.state.BLEver_back = [&](int, const std::string&) { ++reports; };
    h.state._nowCheckingDevice = "bre";
    h.event("BLE_ver3", "1-2");
    h.event("BLE_ver4", "1-2");
    h.event("extend", "AB00C8");
    EXPECT_EQ(reports, 0);
    // The trainer reset does not depend on the info screen. It comes once, from the firmware
    // report.
    EXPECT_EQ(h.host.modes(), std::vector<std::string>{"PWM"});
}

TEST(HardwareVersion, NormalisedByDeviceKind) {
    struct Case {
        const char* checking;
        const char* reported;
        const char* shown;
    };
    // For "bre" and "for" the hyphens are dropped and the last twelve characters are kept in lower
    // case: "08-00-00-80-01-A2-0B-CD" has sixteen digits and loses its first four. The crank kinds
    // show the text unchanged, and with no device being checked the text is empty.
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
        // Unlike a firmware report, a hardware report sends no trainer reset and raises no alert.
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
    // Except for vantorin, the four characters after the first two are read as hexadecimal:
    // "AB00C8" gives 00C8, which is 200, and "AB0102030405" gives 0102, which is 258. A shorter
    // window uses what is there, so "AB0" gives 0. For vantorin up to five characters are taken as
    // text from the fourth on, so "AB01020304" gives "10203", and a payload too short for that
    // clears the value.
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
        // Starts at 7, which no readable payload here produces, so an untouched value can be told
        // from a written one.
        h.state._otherFW = "7";
        h.state._nowCheckingDevice = c.checking;
        h.event("extend", c.payload);
        EXPECT_EQ(h.state._otherFW, c.otherFW);
        // Field 3 gets the device's own version from `_theFW` again, even when the payload could
        // not be read.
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
    // The tenth character of "VanPM_001s" is the "s". A capital "S" sets `_vantorinSingle` but not
    // `_nowSingle`, and a name too short to have a tenth character sets both to 0. The jump to the
    // single-unit dashboard needs the shown scene and `nowPage` both to be "mainMenu", since
    // `nowPage` alone can be out of date.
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
        // 7 and 9 are values the link never writes, so a field that was left alone is visible.
        h.state._vantorinSingle = 7;
        h.state._nowSingle = 9;
        h.event("BELConnant", std::string("ON,") + c.name + ",uid1," + c.type);
        EXPECT_EQ(h.state._vantorinSingle, c.vantorinSingle);
        EXPECT_EQ(h.state._nowSingle, c.nowSingle);
        EXPECT_EQ(h.effects.scenes, c.jump ? std::vector<std::string>{"mainMenu_single"}
                                           : std::vector<std::string>{});
    }
}

// A device that comes back mid-ride links again without a firmware alert or the trainer's load
// put back to 0 (once the ride has ended they come again), and a single unit leaves the rider
// on the ride's dashboard; it is marked single all the same.
TEST(LinkUp, MidRideInterruptsNothing) {
    // The stopped pass is the comparison: the same events do jump, alert and reset when there is
    // no ride.
    for (const Playing playing : {Playing::Riding, Playing::Paused, Playing::Stopped}) {
        SCOPED_TRACE(static_cast<int>(playing));
        CoreHarness h;
        h.state.nowMenu = 1;
        h.event("zipName", "VanFW_1.0.8.zip");
        h.effects.shown = "mainMenu";
        h.state.nowPage = "mainMenu";
        h.state._playing = playing;
        h.event("BELConnant", "ON,VanPM_001s,u1,b");
        h.event("BLE_ver3", "1.0.7");
        const bool stopped = playing == Playing::Stopped;
        EXPECT_EQ(h.effects.scenes, stopped ? std::vector<std::string>{"mainMenu_single"}
                                            : std::vector<std::string>{});
        EXPECT_EQ(h.state._nowSingle, kSingleUnit);
        EXPECT_EQ(h.effects.alerts.size(), stopped ? 1u : 0u);
        // The link up asks for the version first; the reset follows only when the report arrives.
        const std::vector<std::string> sent = stopped ? std::vector<std::string>{"BLE_ver3", "PWM"}
                                                      : std::vector<std::string>{"BLE_ver3"};
        EXPECT_EQ(h.host.modes(), sent);
        EXPECT_EQ(h.state._playing, playing);
        EXPECT_EQ(h.state.blueUid, "u1");
        // The flag is set even mid-ride; only the alert is held back.
        EXPECT_EQ(h.state._bleVer_fwIn, 1);
        // The ride ended: the next report tells of the package.
        h.state._playing = Playing::Stopped;
        // The count ends at 1 in all three passes. After a ride this report raises the held-back
        // alert, and in the stopped pass the device has already been told.
        h.event("BLE_ver3", "1.0.7");
        EXPECT_EQ(h.effects.alerts.size(), 1u);
    }
}

TEST(LinkUp, StepsAroundTheSlot) {
    CoreHarness h;
    // These start opposite to what the link up must leave, so each check below proves a change.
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

// Lists the slots in the order they are filled, with an empty string for a free one.
std::vector<std::string> slotUids(const AppState& s) {
    return {s.blueUid, s.blueUid_2, s.blueUid_3};
}

TEST(Slots, FillInOrderAndFreeByUid) {
    CoreHarness h;
    // Four links for three slots: the fourth is not stored and pushes nobody out.
    for (const char* uid : {"a", "b", "c", "d"})
        h.event("BELConnant", std::string("ON,VanPM_000") + uid + "," + uid + ",b");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(h.host.modes().size(), 4u) << "a link with no free slot still asks its version";

    // Freeing the middle slot clears its name, uid and type, and the third device does not move
    // up.
    h.event("BELConnant", "OFF,VanPM_000b,b,b");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(h.state.blueName_2, "");
    EXPECT_EQ(h.state.blueType_2, "");
    // A new device takes the first free slot, here the second.
    h.event("BELConnant", "ON,Brennaloft,e,t");
    EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"a", "e", "c"}));
    EXPECT_EQ(h.state.blueName_2, "Brennaloft");

    // A repeated link up of a listed device keeps its one slot, so its link down frees it.
    h.event("BELConnant", "OFF,VanPM_000a,a,b");
    // The first slot is free now, but this uid is already in the second. Taking the first as well
    // would list the device twice, and one link down would leave a copy behind.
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
    // The uid "unknown" is in no slot, so u1 stays listed while the other resets still happen.
    // Live values and battery pictures are reset only for type "b", and the pie is redrawn only
    // when `nowMenu` is 1 as well.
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
        // Non-default values throughout, so a reset that did not happen cannot pass unnoticed.
        h.state.batteryPic = {true, false, false};
        h.state.batteryPic_L = {false, true, false};
        h.state.liveCadence = 90;
        h.state.livePower = 200;
        h.state._balance = 47;
        h.event("BELConnant", c.payload);

        EXPECT_EQ(slotUids(h.state), (std::vector<std::string>{"u1", "", ""}));
        // The versions go back to the text "0", not to an empty string, whatever the device type.
        EXPECT_EQ(h.state._theFW, "0");
        EXPECT_EQ(h.state._otherFW, "0");
        EXPECT_FALSE(h.state.white_debug);
        const std::array<bool, 3> none{};
        EXPECT_EQ(h.state.batteryPic == none, c.batteryReset);
        EXPECT_EQ(h.state.batteryPic_L == none, c.batteryReset);
        EXPECT_EQ(h.state.liveCadence, c.batteryReset ? 0 : 90);
        EXPECT_EQ(h.state.livePower, c.batteryReset ? 0 : 200);
        // Balance resets to 50, not to 0 like cadence and power.
        EXPECT_EQ(h.state._balance, c.batteryReset ? 50 : 47);
        ASSERT_EQ(pieCalls, c.pie ? 1 : 0);
        if (c.pie) {
            // Both sets of pie levels are expected to be 2 in every position.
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
    // On the connection screen a link up calls the list callback twice and a link down once. On
    // other pages it is not called, nor for an event with only three fields or a first word other
    // than ON or OFF.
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
    // A link down would set this to false, so a short "OFF" that was partly handled would show in
    // the comparison.
    h.state.white_debug = true;
    // Comparing the whole state as JSON covers fields this test does not name. Messages and
    // cancelled tags are kept by the recorders, so they are checked separately.
    const nlohmann::json before = stateToJson(h.state);
    // Four fields are needed, and these payloads have from none to three.
    for (const char* payload : {"", "ON", "ON,VanPM_0001", "OFF,VanPM_0001,u1"})
        h.event("BELConnant", payload);
    EXPECT_EQ(stateToJson(h.state), before);
    EXPECT_TRUE(h.host.sent.empty());
    EXPECT_TRUE(h.effects.cancelledTags.empty());
}

}  // namespace
}  // namespace sw
