/*
 * Drives the device information screen with injected host events: zipName announces a firmware
 * package, BELConnant a link, BLE_ver1 to BLE_ver4 answer the screen's version questions, extend
 * adds the other unit and DFU reports an update's result. The tests read the rows, the alert on
 * top and the commands sent to the host. Link and package are kept in the shared state and may
 * arrive before the screen opens, while replies for its rows count only while it is shown. Leaving
 * removes the screen, so another visit starts with new rows and asks again.
 */
#include "screens/deviceinfo.h"

#include "screenfixture.h"

namespace sw::test {
namespace {

class DeviceInfoTest : public ScreenFixture {
protected:
    DeviceInfoTest() {
        // Where the screen leads; stand-ins, so that only this screen's behaviour counts.
        for (const char* name : {"mainMenu", "mainMenu_single", "mainMenu_2", "calibration",
                                 "spindown", "copyright", "languagePick", "profile", "elsewhere"})
            rt.scenes().registerScene(name, [] { return std::make_unique<Scene>(); });
    }

    DeviceInfo* open() {
        go("info");
        return scene<DeviceInfo>("info");
    }
    // The newer crank pair linked, with its package in the catalogue.
    void linkNewerPair() {
        event("zipName", "VanFW_1.0.8.zip");
        // The payload is split at commas: ON, the device's name, its uid and a type, which is b
        // for the cranks and t for the trainer.
        event("BELConnant", "ON,Vantorin_P2041,UID-P,b");
    }
    // The sent list keeps growing over visits and table rows, so a caller notes its size first and
    // gets back, in the order sent, only what came after.
    std::vector<std::string> modesSince(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < host.sent.size(); ++i) out.push_back(host.sent[i].mode);
        return out;
    }
    // Gives an empty text when no alert is open, so a comparison fails cleanly instead of reading
    // through null.
    std::string alertText() { return rt.alerts().top() ? rt.alerts().top()->text : ""; }
};

TEST_F(DeviceInfoTest, AsksForTheFourVersions100msApartOnEveryVisit) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        const std::size_t before = host.sent.size();
        open();
        std::vector<std::string> asked;
        // Steps 1 to 4 bring one question each. The fifth shows that no further one follows, hence
        // the min(step, 4).
        for (int step = 1; step <= 5; ++step) {
            wait(100);
            asked = modesSince(before);
            EXPECT_EQ(asked.size(), static_cast<std::size_t>(std::min(step, 4)))
                << "after " << step * 100 << " ms";
        }
        EXPECT_EQ(asked,
                  (std::vector<std::string>{"BLE_ver1", "BLE_ver2", "BLE_ver3", "BLE_ver4"}));
        // Hiding the screen removes it, so the second visit has to run the whole sequence from the
        // start.
        go("elsewhere");
    }
}

TEST_F(DeviceInfoTest, RowsBeforeAnyReplyAndBySide) {
    state._appVer = "v2.3";
    DeviceInfo* info = open();
    EXPECT_EQ(info->appVersion(), "v2.3");
    EXPECT_EQ(info->deviceName(), "0");
    EXPECT_EQ(info->manufacturer(), "0");
    // The crank side puts the right and left units into one row, while the trainer side further
    // down has a single value.
    EXPECT_EQ(info->firmwareVersion(), "R0 / L0");
    EXPECT_EQ(info->hardwareVersion(), "0");
    EXPECT_FALSE(info->trainerSide());
    // This flag follows the visit: 1 while the screen is shown, 0 once another scene has replaced
    // it.
    EXPECT_EQ(state._infoPageLoad, 1);
    go("elsewhere");
    EXPECT_EQ(state._infoPageLoad, 0);

    // The side is chosen by nowMenu: 1 is the cranks, 2 the trainer.
    state.nowMenu = 2;
    info = open();
    EXPECT_EQ(info->firmwareVersion(), "0");
    EXPECT_TRUE(info->trainerSide());
}

TEST_F(DeviceInfoTest, NewerPairRepliesFillTheRowsAndExtendAddsTheOtherUnit) {
    linkNewerPair();
    DeviceInfo* info = open();
    EXPECT_EQ(info->packagedFirmware(), "Vantorin Firmware : 1.0.8");
    // The last question goes out at 400 ms, so all four have been asked before the answers come.
    wait(500);
    event("BLE_ver1", "Vantorin_P2041");
    event("BLE_ver2", "Orvane");
    event("BLE_ver3", "1.0.7");
    event("BLE_ver4", "2.1.0");
    EXPECT_EQ(info->deviceName(), "Vantorin_P2041");
    EXPECT_EQ(info->manufacturer(), "Orvane");
    EXPECT_EQ(info->firmwareVersion(), "R0.. / L1.0.7") << "no extend yet";
    EXPECT_EQ(info->hardwareVersion(), "2.1.0");
    // The stored version has its dots taken out, so 1.0.7 becomes 107.
    EXPECT_EQ(state._theFW, "107");
    EXPECT_EQ(alertText(), "New firmware version can be updated.") << "every visit checks";

    // Of AB01.0.7 the row shows 1.0.7, on the right side; the left side keeps what BLE_ver3 gave.
    event("extend", "AB01.0.7");
    EXPECT_EQ(info->firmwareVersion(), "R1.0.7 / L1.0.7");
}

TEST_F(DeviceInfoTest, OlderPairBeforeExtendShowsNothingAfterL) {
    event("zipName", "LEFT_0123.zip");
    // The R_ in the name makes the right unit the linked one, so the reply to BLE_ver3 lands after
    // R here, where the newer pair's lands after L. The older pair's values are also trimmed for
    // display: 0123 becomes 123 and H201 becomes 201.
    event("BELConnant", "ON,R_Vantorin0417,UID-R,b");
    DeviceInfo* info = open();
    event("BLE_ver3", "0123");
    event("BLE_ver4", "H201");
    EXPECT_EQ(info->firmwareVersion(), "R123 / L");
    EXPECT_EQ(info->hardwareVersion(), "201");
    EXPECT_EQ(info->packagedFirmware(), "Vantorin Firmware : 123");
}

TEST_F(DeviceInfoTest, RepliesAfterTheScreenHasGoneAreDropped) {
    DeviceInfo* info = open();
    go("elsewhere");
    ASSERT_EQ(scene<DeviceInfo>("info"), nullptr) << "removed when hidden";
    // A late reply must neither reach the removed screen nor be kept for the next one, which is
    // why the new visit is expected to show its starting values.
    event("BLE_ver1", "late");
    event("DFU", "1");
    event("extend", "AB0463");
    info = open();
    EXPECT_EQ(info->deviceName(), "0");
    EXPECT_EQ(info->updateStatus(), "");
}

// An update is offered only for a linked device of the side older than its package, never
// during a ride, and the trainer's asks first; every other answer sends nothing.
TEST_F(DeviceInfoTest, FirmwareUpdateFlow) {
    struct Case {
        const char* label;
        int side;
        const char* catalogue;  // "" for none
        const char* link;       // "name,uid,type", "" for none
        const char* reported;   // "BLE_ver3", "" for none
        Playing playing;
        std::string alert;
        std::vector<std::string> buttons;
        std::vector<std::string> onFirst;  // sent when the first button closes the alert
    };
    const std::vector<std::string> ok{"OK"};
    const std::vector<std::string> okCancel{"OK", "Cancel"};
    // Compared as an ordered list, so BLEClean has to go out before DFU.
    const std::vector<std::string> update{"BLEClean", "DFU"};
    const char* const rotate = "Fully rotate the crank arms five (5) times before firmware update";
    const char* const latest = "No need to update the latest version";
    // Equal and newer devices are both turned away: 1.0.8 and 1.0.9 against a package of 1.0.8,
    // and 0124 against 0123. The trainer reports bytes joined by dashes, and its package name
    // matches their tail: 80-01-A2-0B-CD reads as 8001A20BCD, which is one below the package
    // 8001A20BCE and equal to 8001A20BCD.
    const Case cases[] = {
        {"no device",
         1,
         "VanFW_1.0.8.zip",
         "",
         "",
         Playing::Stopped,
         "No device connected.",
         ok,
         {}},
        {"trainer side, crank linked",
         2,
         "Brennaloft_8001A20BCE.zip",
         "Vantorin_P2041,U1,b",
         "1.0.7",
         Playing::Stopped,
         "No device connected.",
         ok,
         {}},
        {"no package",
         1,
         "",
         "Vantorin_P2041,U1,b",
         "1.0.7",
         Playing::Stopped,
         "No firmware package for this device.",
         ok,
         {}},
        {"older pair", 1, "VanFW_1.0.8.zip", "Vantorin_P2041,U1,b", "1.0.7", Playing::Stopped,
         rotate, ok, update},
        {"same version",
         1,
         "VanFW_1.0.8.zip",
         "Vantorin_P2041,U1,b",
         "1.0.8",
         Playing::Stopped,
         latest,
         ok,
         {}},
        {"newer device",
         1,
         "VanFW_1.0.8.zip",
         "Vantorin_P2041,U1,b",
         "1.0.9",
         Playing::Stopped,
         latest,
         ok,
         {}},
        {"older right unit newer",
         1,
         "LEFT_0123.zip",
         "R_Vantorin0417,U1,b",
         "0124",
         Playing::Stopped,
         latest,
         ok,
         {}},
        {"trainer asks first", 2, "Brennaloft_8001A20BCE.zip", "Brennaloft_T2,U2,t",
         "08-00-00-80-01-A2-0B-CD", Playing::Stopped,
         "Update the trainer's firmware? Keep the trainer powered until it finishes.", okCancel,
         update},
        {"trainer up to date",
         2,
         "Brennaloft_8001A20BCD.zip",
         "Brennaloft_T2,U2,t",
         "08-00-00-80-01-A2-0B-CD",
         Playing::Stopped,
         latest,
         ok,
         {}},
        {"crank during a ride",
         1,
         "VanFW_1.0.8.zip",
         "Vantorin_P2041,U1,b",
         "1.0.7",
         Playing::Riding,
         "Stop the ride before updating the firmware.",
         ok,
         {}},
        {"trainer during a pause",
         2,
         "Brennaloft_8001A20BCE.zip",
         "Brennaloft_T2,U2,t",
         "08-00-00-80-01-A2-0B-CD",
         Playing::Paused,
         "Stop the ride before updating the firmware.",
         ok,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Assigning through the base reference resets only the link part of the shared state, so
        // package, link and version of the previous row are gone while the other parts stay. It
        // has to come before the events below, which fill that part again.
        static_cast<DeviceLinkState&>(state) = DeviceLinkState{};
        state.nowMenu = c.side;
        // An empty text in the row means that the event never comes, not that it comes with an
        // empty payload.
        if (*c.catalogue) event("zipName", c.catalogue);
        if (*c.link) event("BELConnant", std::string("ON,") + c.link);
        if (*c.reported) event("BLE_ver3", c.reported);
        while (rt.alerts().open()) rt.alerts().press("OK");
        state._playing = c.playing;
        DeviceInfo* info = open();
        // Lets the four version questions go out first, so that they are not counted among the
        // commands of the update.
        wait(500);

        // The last button is tried first: with OK and Cancel that is Cancel, which must send
        // nothing and leave the update free to be asked for again. With a single OK both rounds
        // press the same button, so the same commands are expected twice.
        for (const std::string& answer : {c.buttons.back(), c.buttons.front()}) {
            std::size_t before = host.sent.size();
            info->updateFirmware();
            EXPECT_EQ(modesSince(before), std::vector<std::string>{}) << "nothing at once";
            ASSERT_TRUE(rt.alerts().open());
            EXPECT_EQ(rt.alerts().top()->title, "Message");
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_EQ(rt.alerts().top()->buttons, c.buttons);
            rt.alerts().press(answer);
            const bool first = answer == c.buttons.front();
            EXPECT_EQ(modesSince(before), first ? c.onFirst : std::vector<std::string>{}) << answer;
        }
        go("elsewhere");
    }
}

TEST_F(DeviceInfoTest, LongValuesShowWholeOnATapAndNoPackageNamesNothing) {
    DeviceInfo* info = open();
    wait(500);
    EXPECT_EQ(info->packagedFirmware(), "") << "no package: not a bare \"Firmware :\"";
    const std::string name = "Vantorin_P2041 with a name far too long for its row";
    event("BLE_ver1", name);
    // Row 1 is the device name: the row's title becomes the dialog's title and the untruncated
    // value its text.
    info->showValue(1);
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Device Name");
    EXPECT_EQ(alertText(), name);
    EXPECT_EQ(rt.alerts().top()->buttons, std::vector<std::string>{"OK"});
}

TEST_F(DeviceInfoTest, UpdateResultSetsTheStatus) {
    DeviceInfo* info = open();
    // The results arrive on one screen, so each meets the status left by the one before. Anything
    // but 1 after a fresh start reads Failed, and the empty result, coming after 1, still reads
    // Successfully.
    const std::pair<const char*, const char*> steps[] = {
        {"0", "Failed"}, {"other", "Failed"}, {"1", "Successfully"}, {"", "Successfully"}};
    for (const auto& [result, status] : steps) {
        SCOPED_TRACE(result);
        event("DFU", result);
        EXPECT_EQ(info->updateStatus(), status);
    }
}

TEST_F(DeviceInfoTest, ControlsLeadByTheSideInUse) {
    struct Case {
        int nowMenu, nowSingle;
        void (DeviceInfo::*control)();
        const char* target;
    };
    // On the crank side goBack follows nowSingle, to mainMenu for 0 and mainMenu_single for 1. On
    // the trainer side it leads to mainMenu_2 even with nowSingle at 1. Calibration depends on the
    // side too: calibration for the cranks, spindown for the trainer.
    const Case cases[] = {
        {1, 0, &DeviceInfo::goBack, "mainMenu"},
        {1, 1, &DeviceInfo::goBack, "mainMenu_single"},
        {2, 1, &DeviceInfo::goBack, "mainMenu_2"},
        {1, 0, &DeviceInfo::openCalibration, "calibration"},
        {2, 0, &DeviceInfo::openCalibration, "spindown"},
        {1, 0, &DeviceInfo::openLanguage, "languagePick"},
        {2, 0, &DeviceInfo::openUserInfo, "profile"},
        {1, 0, &DeviceInfo::openCopyright, "copyright"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The previous control led away and so removed the screen; it is opened anew for the row,
        // with the side already set.
        state.nowMenu = c.nowMenu;
        state._nowSingle = c.nowSingle;
        (open()->*c.control)();
        EXPECT_EQ(rt.scenes().current(), c.target);
    }
}

}  // namespace
}  // namespace sw::test
