/*
 * Plays both sides of the device screen: events carry scan results and link changes in, row taps
 * and dialog answers stand for the user, and the messages the host receives are compared with what
 * should go out. Links fill up to three slots in the shared state, which outlives the screen,
 * while the screen itself is built anew for each visit. A tap on a free device starts a wait that
 * a link, a time-out or leaving must end; a tap on a connected one opens a dialog. The last test
 * takes the row model alone and checks the signals it emits.
 */
#include "screens/blueconnect.h"

#include <QAbstractItemModel>

#include "screenfixture.h"

namespace sw::test {
namespace {

// One device as a scan or link event describes it. The uid identifies it, since a name may change
// between scans, and the type code decides whether a second device may connect.
struct Device {
    std::string name;
    double rssi;
    std::string uid;
    std::string type;
};

// Gives the tests shorthand for the events the host sends and the taps a user makes, plus a set of
// devices with fixed uids.
class BlueConnectTest : public ScreenFixture {
protected:
    // Bare scenes are enough here: goBack() needs a registered target, and the tests only ask
    // which scene is current.
    BlueConnectTest() {
        // The dashboards the back control returns to.
        for (const char* name : {"mainMenu", "mainMenu_single", "mainMenu_2"})
            rt.scenes().registerScene(name, [] { return std::make_unique<Scene>(); });
    }

    // Looked up on each call, because goBack() destroys the screen and the next visit makes
    // another. Don't keep the pointer across visits.
    BlueConnect* screen() { return scene<BlueConnect>("blueConnect"); }

    // Sends the whole list as one JSON array in the order given, which lets tests check how the
    // screen reorders it. An empty vector sends an empty array.
    void scan(const std::vector<Device>& devices) {
        nlohmann::json list = nlohmann::json::array();
        for (const Device& d : devices)
            list.push_back({{"name", d.name}, {"rssi", d.rssi}, {"uid", d.uid}, {"dType", d.type}});
        event("BLE_table", list.dump());
    }
    // The payload is comma-separated, such as "ON,HRBand_3A91,UID-H,h", so a device name used here
    // must not contain a comma.
    void link(bool up, const Device& d) {
        event("BELConnant",
              std::string(up ? "ON" : "OFF") + "," + d.name + "," + d.uid + "," + d.type);
    }
    // Rows count from 1 here, while rows() is indexed from 0; selectedRow() uses 0 for no
    // selection. Pressing only selects, and the release is what acts.
    void tapRow(int row) {
        screen()->pressRow(row);
        screen()->releaseRow();
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (const DeviceRow& row : screen()->rows()) names.push_back(row.name.toStdString());
        return names;
    }
    std::vector<std::string> sentModes() { return host.modes(); }
    int count(const std::string& mode) {
        const auto modes = host.modes();
        return static_cast<int>(std::count(modes.begin(), modes.end(), mode));
    }
    // Empty when no alert is open, so a comparison fails cleanly instead of reading through a null
    // pointer.
    std::string alertText() { return rt.alerts().top() ? rt.alerts().top()->text : ""; }

    // right, left and single share type "b", so linking one of them blocks the others. trainer and
    // strap each have a type of their own and can be linked beside it.
    const Device right{"R_Vantorin0417", -58, "UID-R", "b"};
    const Device left{"L_Vantorin0417", -61, "UID-L", "b"};
    const Device single{"Vantorin_s3307", -66, "UID-S", "b"};
    const Device trainer{"Brennaloft_T2", -47, "UID-T", "t"};
    const Device strap{"HRBand_3A91", -71, "UID-H", "h"};
};

TEST_F(BlueConnectTest, EachVisitListsTheConnectedDevicesInSlotOrderThreeTwoOneThenScans) {
    link(true, right);    // slot 1
    link(true, trainer);  // slot 2
    link(true, strap);    // slot 3
    // A scan result from before must not show up on a new visit.
    state.device_name_list = nlohmann::json::array({{{"name", "Old"}, {"uid", "U-OLD"}}});
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Drops the messages of the previous visit, among them the one its goBack() sent, so that
        // the count of one below covers this visit alone.
        host.sent.clear();
        go("blueConnect");
        EXPECT_EQ(state.nowPage, "blueConnect");
        EXPECT_EQ(state.deviceName,
                  (std::vector<std::string>{strap.name, trainer.name, right.name}));
        // A connected device shows 999 in place of a measured strength; no scan has run yet that
        // could supply one.
        EXPECT_EQ(state.devicePower, (std::vector<double>{999, 999, 999}));
        EXPECT_EQ(state.deviceUid, (std::vector<std::string>{"UID-H", "UID-T", "UID-R"}));
        EXPECT_EQ(state.deviceType, (std::vector<std::string>{"h", "t", "b"}));
        for (const DeviceRow& row : screen()->rows()) EXPECT_TRUE(row.connected);
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].mode, "BLEScan");
        EXPECT_EQ(host.sent[0].text, nlohmann::json(5));
        screen()->goBack();
        EXPECT_FALSE(rt.scenes().exists("blueConnect")) << "rebuilt on every visit";
        EXPECT_FALSE(state.ble_listBack) << "the slot must not outlive the screen";
    }
}

TEST_F(BlueConnectTest, ScanLeavesOutLeftUnitsAndHostLinksAndShowsTheRest) {
    go("blueConnect");
    scan({left,
          right,
          {"non_ID_31A7", -80, "UID-N", "n"},
          {"VTS_Link_0C", -76, "UID-V", "v"},
          {"Band_L_non", -40, "UID-X", "h"},  // the prefixes count only at the start
          trainer});
    // "Band_L_non" contains both "L_" and "non" but starts with neither, so it stays. The others
    // keep the order of the scan.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{right.name, "Band_L_non", trainer.name}));
    // Name, strength, uid and type live in parallel lists, so leaving a device out must remove the
    // same index from each of them.
    EXPECT_EQ(state.devicePower, (std::vector<double>{-58, -40, -47}));
    EXPECT_EQ(state.deviceUid, (std::vector<std::string>{"UID-R", "UID-X", "UID-T"}));
    for (const DeviceRow& row : screen()->rows()) EXPECT_FALSE(row.connected);
}

TEST_F(BlueConnectTest, ConnectedDevicesInAScanStandOnceAtTheTopInSlotOrderThreeTwoOne) {
    link(true, right);
    link(true, trainer);
    link(true, strap);
    go("blueConnect");
    // The scan names the trainer differently from its link, so only the uid can match the two. It
    // also lists the connected devices out of slot order and after an unconnected one.
    scan({{"Other", -50, "UID-O", "c"}, strap, right, {"Renamed_T2", -47, "UID-T", "t"}});
    EXPECT_EQ(shownNames(),
              (std::vector<std::string>{strap.name, "Renamed_T2", right.name, "Other"}));
    // The scanned strengths of connected devices, such as the strap's -71, give way to 999; -50
    // belongs to the one that isn't linked.
    EXPECT_EQ(state.devicePower, (std::vector<double>{999, 999, 999, -50}));
    EXPECT_EQ(state.blueName_2, "Renamed_T2") << "the slot takes the name the scan gives";
    const std::vector<DeviceRow> rows = screen()->rows();
    EXPECT_TRUE(rows[0].connected);
    EXPECT_FALSE(rows[3].connected);
}

TEST_F(BlueConnectTest, SignalBarsFollowTheAbsoluteStrength) {
    // The sign is ignored and each limit belongs to the weaker side: below 50 is five bars, from
    // 50 four, from 65 three, from 80 one. So -64.9 gives 4 and -65 gives 3. No strength gives
    // two.
    const struct {
        double strength;
        int bars;
    } cases[] = {{-30, 5},   {-49.9, 5}, {-50, 4},  {-64.9, 4}, {-65, 3},
                 {-79.9, 3}, {-80, 1},   {-100, 1}, {0, 5},     {45, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        EXPECT_EQ(signalBars(c.strength), c.bars);
    }
    go("blueConnect");
    scan({{"A", -64, "UA", "x"}, {"B", -82, "UB", "y"}});
    EXPECT_EQ(screen()->rows()[0].bars, 4);
    EXPECT_EQ(screen()->rows()[1].bars, 1);
}

TEST_F(BlueConnectTest, ConnectWaitsTwelveSecondsThenTimesOut) {
    go("blueConnect");
    scan({strap});
    host.sent.clear();
    tapRow(1);
    ASSERT_EQ(sentModes(), (std::vector<std::string>{"BLE_newConnant"}));
    EXPECT_EQ(host.sent[0].text, nlohmann::json("UID-H"));
    EXPECT_EQ(state._connecting, 1);
    EXPECT_TRUE(state.BG_black);
    EXPECT_EQ(state.BG_black_alpha, 0.5);
    EXPECT_TRUE(state.loading_pic);
    // The selection is cleared as soon as the tap is handled, not when the wait ends.
    EXPECT_EQ(screen()->selectedRow(), 0);

    // Scan results while waiting keep the waiting state.
    wait(3000);
    scan({strap, trainer});
    EXPECT_TRUE(state.BG_black);
    // 3000 + 8900 = 11900 ms, just short of the limit; the next 200 pass 12000. Had the scan at
    // 3000 restarted the wait, the alert would not come before 15000.
    wait(8900);
    EXPECT_FALSE(rt.alerts().open());
    EXPECT_EQ(state._connecting, 1);
    wait(200);
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Message");
    EXPECT_EQ(alertText(), "Time Out!");
    EXPECT_EQ(rt.alerts().top()->buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(state._connecting, 0);
    EXPECT_FALSE(state.BG_black);
    EXPECT_FALSE(state.loading_pic);
    EXPECT_EQ(rt.alerts().size(), 1u);

    // A link that comes up after the time-out is still taken and shown.
    link(true, strap);
    EXPECT_EQ(state.blueUid, "UID-H");
    EXPECT_EQ(shownNames().front(), strap.name);
}

TEST_F(BlueConnectTest, LinkWithinTwelveSecondsEndsTheWaitWithoutTimeOut) {
    go("blueConnect");
    scan({trainer, right});
    // Row 2 is `right`. Once linked it moves to the top, which is why the names below are in the
    // opposite order to the scan.
    tapRow(2);
    wait(5000);
    link(true, right);
    EXPECT_EQ(state._connecting, 0);
    EXPECT_FALSE(state.BG_black);
    EXPECT_FALSE(state.loading_pic);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{right.name, trainer.name}));
    EXPECT_TRUE(screen()->rows()[0].connected);
    // 15 seconds after the tap, so a time-out left running would have shown its alert by now.
    wait(10000);
    EXPECT_FALSE(rt.alerts().open());
}

// In another language the time-out and the refusal are told in it, title and button too.
TEST_F(BlueConnectTest, AlertsInTheLanguageShown) {
    state.lang.initial("de");
    go("blueConnect");
    scan({strap});
    tapRow(1);
    wait(12100);
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Hinweis");
    EXPECT_EQ(alertText(), "Zeitüberschreitung!");
    EXPECT_EQ(rt.alerts().top()->buttons, (std::vector<std::string>{"OK"}));
    // Closes the time-out alert, so that the top alert read further down can only be the refusal.
    rt.alerts().press("OK");
    link(true, right);
    scan({single});
    // The linked device holds row 1 although this scan leaves it out, which puts `single` in row
    // 2.
    tapRow(2);
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Hinweis");
    EXPECT_EQ(alertText(), "Ein Gerät desselben Typs ist bereits verbunden.");
}

TEST_F(BlueConnectTest, OneDevicePerTypeCode) {
    // A type code is refused when a slot already holds it. A free slot holds an empty type, so a
    // device without a code is refused while any slot is free and accepted once all three are
    // taken.
    const struct {
        const char* what;
        std::vector<Device> linked;
        Device tapped;
        bool refused;
    } cases[] = {
        {"second power-meter unit", {right}, single, true},
        {"other type beside a power meter", {right}, strap, false},
        {"empty type with every slot free", {}, {"Anon", -40, "UID-E", ""}, true},
        {"empty type with one slot free", {right, trainer}, {"Anon", -40, "UID-E", ""}, true},
        {"empty type with every slot used",
         {right, trainer, strap},
         {"Anon", -40, "UID-E", ""},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The slots survive goBack(), so links from the previous case would otherwise count in
        // this one.
        state.blueName = state.blueUid = state.blueType = "";
        state.blueName_2 = state.blueUid_2 = state.blueType_2 = "";
        state.blueName_3 = state.blueUid_3 = state.blueType_3 = "";
        for (const Device& d : c.linked) link(true, d);
        go("blueConnect");
        scan({c.tapped});
        host.sent.clear();
        // Linked devices come first, so the tapped one follows them: with two linked it is row 3.
        tapRow(static_cast<int>(c.linked.size()) + 1);
        if (c.refused) {
            EXPECT_TRUE(host.sent.empty());
            EXPECT_EQ(alertText(), "Already connected to the same type of device.");
            EXPECT_EQ(state._connecting, 0);
            EXPECT_FALSE(state.BG_black);
        } else {
            EXPECT_EQ(sentModes(), (std::vector<std::string>{"BLE_newConnant"}));
            EXPECT_FALSE(rt.alerts().open());
            EXPECT_EQ(state._connecting, 1);
        }
        EXPECT_EQ(screen()->selectedRow(), 0);
        while (rt.alerts().open()) rt.alerts().press("OK");
        // Also ends the wait an accepted tap began, so the next case starts with `_connecting` at
        // 0.
        screen()->goBack();
    }
}

TEST_F(BlueConnectTest, DisconnectDialogYesClosesAndRescansNoKeepsTheLink) {
    link(true, right);
    go("blueConnect");
    scan({right, trainer});
    host.sent.clear();

    // The row is already connected, so the tap asks about disconnecting and sends nothing. The uid
    // is kept in tempID() for the answer.
    tapRow(1);
    EXPECT_TRUE(screen()->dialogShown());
    EXPECT_EQ(screen()->tempID(), "UID-R");
    EXPECT_TRUE(host.sent.empty());
    // dialogShown() changes at once while the opacity fades, so the two are checked on either side
    // of a wait.
    wait(600);
    EXPECT_DOUBLE_EQ(screen()->dialogOpacity(), 1);
    screen()->cancelDisconnect();
    EXPECT_FALSE(screen()->dialogShown());
    EXPECT_EQ(screen()->selectedRow(), 0);
    wait(600);
    EXPECT_DOUBLE_EQ(screen()->dialogOpacity(), 0);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(state.blueUid, "UID-R");

    tapRow(1);
    wait(600);
    // The old link is closed before the new scan is asked for. The list is emptied and the loading
    // state stays until the host reports back.
    screen()->confirmDisconnect();
    screen()->confirmDisconnect();  // a second tap while the dialog fades does nothing
    ASSERT_EQ(sentModes(), (std::vector<std::string>{"BLEclose", "BLEScan"}));
    EXPECT_EQ(host.sent[0].text, nlohmann::json("UID-R"));
    EXPECT_EQ(host.sent[1].text, nlohmann::json(5));
    EXPECT_FALSE(screen()->dialogShown());
    EXPECT_TRUE(screen()->rows().empty());
    EXPECT_TRUE(state.BG_black);
    EXPECT_TRUE(state.loading_pic);

    // The link down frees the slot and its refresh ends the wait.
    link(false, right);
    EXPECT_EQ(state.blueUid, "");
    EXPECT_FALSE(state.BG_black);
    EXPECT_FALSE(state.loading_pic);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{right.name, trainer.name}));
    // The device is still listed, now as an ordinary row that can be tapped to connect again.
    EXPECT_FALSE(screen()->rows()[0].connected);
}

TEST_F(BlueConnectTest, ScrollingClearsTheSelectionAndARefreshKeepsItOnItsDevice) {
    go("blueConnect");
    scan({trainer, strap});
    host.sent.clear();
    screen()->pressRow(1);
    EXPECT_EQ(screen()->selectedRow(), 1);
    // Scrolling takes the selection away while the finger is down, so the release that follows
    // finds no row to act on.
    screen()->clearSelection();
    screen()->releaseRow();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(rt.alerts().open());

    // Rows that move under a held finger: the release acts on the device first touched.
    screen()->pressRow(2);
    scan({{"New", -40, "UID-NEW", "c"}, trainer, strap});
    // The touched device is the strap. The new entry pushes it from row 2 to row 3, and the
    // selection follows it by uid.
    EXPECT_EQ(screen()->selectedRow(), 3);
    scan({trainer});
    EXPECT_EQ(screen()->selectedRow(), 0) << "the touched device left the list";
    screen()->releaseRow();
    EXPECT_TRUE(host.sent.empty());

    // The trainer is in row 1 when pressed and in row 2 when released. The message must carry its
    // uid, not that of the strap now standing in row 1.
    screen()->pressRow(1);
    scan({strap, trainer});
    screen()->releaseRow();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].text, nlohmann::json("UID-T"));
}

TEST_F(BlueConnectTest, BackStopsTheScanAndReturnsToTheSideInUse) {
    const struct {
        int nowMenu;
        int nowSingle;
        const char* target;
    } cases[] = {
        {1, 0, "mainMenu"},
        {1, 1, "mainMenu_single"},
        {2, 0, "mainMenu_2"},
        {2, 1, "mainMenu_2"},  // the trainer side wins over a single-unit power meter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        state.nowMenu = c.nowMenu;
        state._nowSingle = c.nowSingle;
        go("blueConnect");
        // Removes the scan request sent on entry, leaving the stop message alone.
        host.sent.clear();
        screen()->goBack();
        ASSERT_EQ(sentModes(), (std::vector<std::string>{"BLEStop"}));
        EXPECT_FALSE(host.sent[0].text.has_value());
        EXPECT_EQ(rt.scenes().current(), c.target);
    }
}

TEST_F(BlueConnectTest, SingleUnitLinkOnTheTrainerSideStillReturnsToTheTrainer) {
    state.nowMenu = 2;
    go("blueConnect");
    scan({single});
    tapRow(1);
    // The link itself sets `_nowSingle`, which on the power-meter side would lead back to
    // "mainMenu_single". `nowMenu` is looked at first, so the trainer side is kept.
    link(true, single);
    EXPECT_EQ(state._nowSingle, 1);
    screen()->goBack();
    EXPECT_EQ(rt.scenes().current(), "mainMenu_2");
}

TEST_F(BlueConnectTest, LeavingWhileWaitingEndsTheWait) {
    go("blueConnect");
    scan({strap});
    tapRow(1);
    screen()->goBack();
    EXPECT_EQ(state._connecting, 0);
    EXPECT_FALSE(state.BG_black);
    EXPECT_FALSE(state.loading_pic);
    // Longer than the twelve-second limit: the time-out must end with the screen, or it would
    // raise an alert over the dashboard.
    wait(13000);
    EXPECT_FALSE(rt.alerts().open());
    // The core still calls the slot while `nowPage` says so; nothing happens.
    scan({strap});
    link(true, strap);
    // Links are stored in the shared state without help from the screen, so the slot fills
    // although the screen is gone.
    EXPECT_EQ(state.blueUid, "UID-H");
}

TEST_F(BlueConnectTest, LeavingBeforeTheRescanAfterADisconnectEndsTheWait) {
    link(true, right);
    go("blueConnect");
    // No scan is needed first, since a visit lists the linked devices at once.
    tapRow(1);
    screen()->confirmDisconnect();
    ASSERT_TRUE(state.BG_black);
    screen()->goBack();
    // The link-down event that normally ends the wait arrives after the screen has gone, so
    // goBack() has to clear the loading state itself.
    link(false, right);
    EXPECT_FALSE(state.BG_black);
    EXPECT_FALSE(state.loading_pic);
}

// Records the signals of the row model as text, so their kind, range and order can be compared. A
// "reset" in the log would be a failure: it makes a view rebuild its rows and lose a touch in
// progress.
TEST(DeviceRowsTest, RefreshChangesRowsInPlaceSoHeldTouchesSurvive) {
    DeviceRows model;
    std::vector<std::string> log;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { log.push_back("reset"); });
    QObject::connect(
        &model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
            log.push_back("insert " + std::to_string(first) + "-" + std::to_string(last));
        });
    QObject::connect(
        &model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
            log.push_back("remove " + std::to_string(first) + "-" + std::to_string(last));
        });
    QObject::connect(
        &model, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& from, const QModelIndex& to) {
            log.push_back("change " + std::to_string(from.row()) + "-" + std::to_string(to.row()));
        });
    const DeviceRow a{"A", -40, false, 5}, b{"B", -60, false, 4}, c{"C", 999, true, 5};
    const DeviceRow x{"X", -90, false, 1};
    model.replace({a, b, c});
    // Rows are compared by position. Only row 1 differs, B against X, and the fourth item is new,
    // so B's move to the end shows up as one change and one insert. The identical call after it
    // emits nothing.
    model.replace({a, x, c, b});
    model.replace({a, x, c, b});
    // Surplus rows go first, 1 to 3, and only then does row 0 change from A to X, although X was
    // already in the list at row 1.
    model.replace({x});
    model.replace({});
    EXPECT_EQ(log, (std::vector<std::string>{"insert 0-2", "change 1-1", "insert 3-3", "remove 1-3",
                                             "change 0-0", "remove 0-0"}));
    EXPECT_TRUE(model.items().empty());
}

}  // namespace
}  // namespace sw::test
