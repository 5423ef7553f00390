/*
 * Checks the list of stored rides: the row texts, opening a ride by a tap, removing one by
 * holding, the way back and the month beside the scroll handle. The scene recode reads myRecord
 * and recode_2 reads myTrainRecord. Rows are counted from 1 on the screen and in
 * state.nowShowRecord, with 0 for none, but from 0 in the Qt model. A touch is played as pressRow,
 * perhaps a wait, then endTouch or cancelTouch, with openRow following for a tap.
 */
#include "screens/ridehistory.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ridelists.h"
#include "screenfixture.h"
#include "screens/ridedetail.h"

namespace sw::test {
namespace {

// The defaults give known texts to compare: 3725 s is 1:02:05, and 10 km at 25 km/h show as 6.2 mi
// at 15.5 mi/h.
nlohmann::json ride(const char* date, double distance = 10, double avgSpeed = 25,
                    double time = 3725) {
    return {{"date", date}, {"distance", distance}, {"avgSpeed", avgSpeed}, {"time", time}};
}

class RideHistoryTest : public ScreenFixture {
protected:
    RideHistoryTest() {
        for (const char* name : {"mainMenu", "mainMenu_single", "mainMenu_2"})
            rt.scenes().registerScene(name, [] { return std::make_unique<Scene>(); });
    }
    RideHistory* open(const char* scene = "recode") {
        go(scene);
        return this->scene<RideHistory>(scene);
    }
    // Row n's four texts, as the view asks the model for them.
    static std::vector<std::string> row(RideHistory& screen, int n) {
        // n counts from 1, the model from 0. The order of the roles here is the order of the
        // expected texts in the tests: date, time, distance, speed.
        HistoryRows& rows = *screen.rowModel();
        std::vector<std::string> out;
        for (const int role : {HistoryRows::DateRole, HistoryRows::TimeRole,
                               HistoryRows::DistanceRole, HistoryRows::SpeedRole})
            out.push_back(rows.data(rows.index(n - 1), role).toString().toStdString());
        return out;
    }
    static std::vector<std::string> dates(RideHistory& screen) {
        std::vector<std::string> out;
        for (int n = 1; n <= screen.rowModel()->rowCount(); ++n) out.push_back(row(screen, n)[0]);
        return out;
    }
    // The finger stays down afterwards; a test that wants it lifted calls endTouch itself.
    void hold(RideHistory& screen, int n, double ms) {
        screen.pressRow(n);
        wait(ms);
    }
    // What storage holds, not what is in memory; a JSON null if there is no table.
    nlohmann::json saved() const { return storage.loadTable("qwerty").value_or(nullptr); }
};

TEST_F(RideHistoryTest, RowsShowEachRideInListOrderInTheUnitsChosen) {
    // Distances are cut down to one decimal, and miles start from the cut kilometres: 1.6399 km
    // becomes 1.6, which is 0.99 mi and shows 0.9, where the uncut value would show 1.0. Five past
    // noon stays 12:05 and turns to p.m.
    state.decoded.set("myRecord",
                      {ride("20190314162205"), ride("20190314120500", 1.6399, 30.1, 59)});
    struct Case {
        int switchKmMi;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {1,
         {"2019/03/14   4:22  p.m", "1:02:05", "10 km", "25 km/h"},
         {"2019/03/14   12:05  p.m", "0:00:59", "1.6 km", "30.1 km/h"}},
        {2,
         {"2019/03/14   4:22  p.m", "1:02:05", "6.2 mi", "15.5 mi/h"},
         {"2019/03/14   12:05  p.m", "0:00:59", "0.9 mi", "18.7 mi/h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchKmMi);
        state.decoded["switchKmMi"] = c.switchKmMi;
        // Leaves the list so that opening it again takes up the new units.
        go("titleMenu");
        RideHistory* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->rowModel()->rowCount(), 2);
        EXPECT_EQ(row(*screen, 1), c.first);
        EXPECT_EQ(row(*screen, 2), c.second);
    }
}

TEST_F(RideHistoryTest, RowsAreMadeFromTheIndexWithoutDecodingARecord) {
    // Bytes that decode as no record, beside index values read when the ride was loaded.
    auto bytes = std::make_shared<const std::string>(paddedString("{}"));
    StoredRide stored;
    stored.owner = bytes;
    stored.bytes = *bytes;
    stored.date = "20190314162205";
    stored.time = 3725;
    stored.distance = 10;
    stored.avgSpeed = 25;
    HistoryRows rows;
    // The second argument is false for kilometres, as the speed below shows.
    rows.show(StoredRideList({stored}), false);
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.data(rows.index(0), HistoryRows::TimeRole).toString(), "1:02:05");
    EXPECT_EQ(rows.data(rows.index(0), HistoryRows::SpeedRole).toString(), "25 km/h");
}

TEST_F(RideHistoryTest, BackFromADetailTheRowsAreKeptUntilTheListChanges) {
    state.decoded.set("myRecord", {ride("20260302100000"), ride("20260301100000")});
    RideHistory* screen = open();
    // The model outlives the screen: a new RideHistory gets the same one, so the pointer and the
    // reset counter stay good through the scene changes below.
    HistoryRows* rows = screen->rowModel();
    int resets = 0;
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    screen->openRow(2);
    ASSERT_EQ(rt.scenes().current(), "recode_detail");
    scene<RideDetail>("recode_detail")->home();
    screen = scene<RideHistory>("recode");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rowModel(), rows);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(dates(*screen),
              (std::vector<std::string>{"2026/03/02   10:00  a.m", "2026/03/01   10:00  a.m"}));

    // A ride stored meanwhile, or other units, and the rows are made anew.
    go("titleMenu");
    // Put in while the list is not on screen; the next opening has to notice it.
    insertRideRecord(state.decoded, RideKind::PowerMeter,
                     RideRecord::fromJson(ride("20260303100000")));
    EXPECT_EQ(open()->rowModel()->rowCount(), 3);
    go("titleMenu");
    state.decoded["switchKmMi"] = 2;
    EXPECT_EQ(row(*open(), 1)[2], "6.2 mi");
    // One reset for the added ride, one for the units, and none for coming back from the detail.
    EXPECT_EQ(resets, 2);
}

TEST_F(RideHistoryTest, EachListShowsItsOwnRidesAndADamagedOneNone) {
    state.decoded.set("myRecord", {ride("20260301100000")});
    state.decoded.set("myTrainRecord", {ride("20260302180000"), ride("20260301180000")});
    EXPECT_EQ(dates(*open("recode")), std::vector<std::string>{"2026/03/01   10:00  a.m"});
    EXPECT_EQ(dates(*open("recode_2")).size(), 2u);

    // A string where the list belongs must give an empty list, not an exception.
    state.decoded.set("myRecord", "not a list");
    go("titleMenu");
    EXPECT_EQ(open("recode")->rowModel()->rowCount(), 0);
}

TEST_F(RideHistoryTest, ATapOpensThatRidesDetail) {
    state.decoded.set("myRecord", {ride("3"), ride("2"), ride("1")});
    state.decoded.set("myTrainRecord", {ride("t2"), ride("t1")});
    const struct {
        const char* scene;
        int row;
        const char* detail;
    } cases[] = {{"recode", 1, "recode_detail"},
                 {"recode", 3, "recode_detail"},
                 {"recode_2", 2, "recode_detail_2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " row " + std::to_string(c.row));
        go("titleMenu");
        RideHistory* screen = open(c.scene);
        // The half second is shorter than the hold, so this press still counts as a tap. The dates
        // are not real ones, since opening needs only the row.
        screen->pressRow(c.row);
        EXPECT_EQ(screen->pressedRow(), c.row);
        wait(500);
        screen->endTouch();
        screen->openRow(c.row);
        EXPECT_EQ(state.nowShowRecord, c.row);
        EXPECT_EQ(rt.scenes().current(), c.detail);
        EXPECT_FALSE(rt.alerts().open());
    }
}

TEST_F(RideHistoryTest, HoldingARowOffersToRemoveItAndOkRemovesAndSaves) {
    state.decoded.set("myRecord",
                      {ride("20260302100000"), ride("20260301100000"), ride("20260228100000")});
    RideHistory* screen = open();
    // 50 ms short of the hold nothing may open; the next 50 ms complete it.
    hold(*screen, 1, RideHistory::kHoldMs - 50);
    EXPECT_FALSE(rt.alerts().open()) << "not yet";
    wait(50);
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Message");
    EXPECT_EQ(rt.alerts().top()->text, "Remove Recode?");
    EXPECT_EQ(rt.alerts().top()->buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_TRUE(screen->removing());

    // Lifting the finger now opens nothing.
    screen->endTouch();
    screen->openRow(1);
    EXPECT_EQ(rt.scenes().current(), "recode");
    EXPECT_EQ(state.nowShowRecord, 0);

    // Files named after the ride's date, to be found again after the removal.
    for (const char* extension : {".csv", ".fit", ".tcx"})
        std::ofstream(dir.file(std::string("20260302100000") + extension)) << "ride";
    ASSERT_TRUE(rt.alerts().press("OK"));
    EXPECT_FALSE(screen->removing());
    // The ride's files stay: removing the record removes no data.
    for (const char* extension : {".csv", ".fit", ".tcx"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("20260302100000") + extension)));
    EXPECT_EQ(dates(*screen),
              (std::vector<std::string>{"2026/03/01   10:00  a.m", "2026/02/28   10:00  a.m"}))
        << "the former second ride is the first row";
    // Storage is read too, because the rows alone would not show that the removal was saved.
    const nlohmann::json stored = saved()["myRecord"];
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["date"], "20260301100000");
    EXPECT_EQ(stored[1]["date"], "20260228100000");

    // A ride further down goes the same way.
    hold(*screen, 2, RideHistory::kHoldMs);
    ASSERT_TRUE(rt.alerts().press("OK"));
    EXPECT_EQ(dates(*screen), std::vector<std::string>{"2026/03/01   10:00  a.m"});
}

TEST_F(RideHistoryTest, CancelKeepsTheListAndTheNextTapOpensAgain) {
    state.decoded.set("myRecord", {ride("2"), ride("1")});
    RideHistory* screen = open();
    hold(*screen, 2, RideHistory::kHoldMs);
    // The finger lifts while the alert is open. After Cancel no trace of the hold may remain, or
    // the next tap would be swallowed.
    screen->endTouch();
    ASSERT_TRUE(rt.alerts().press("Cancel"));
    EXPECT_FALSE(screen->removing());
    EXPECT_EQ(screen->rowModel()->rowCount(), 2);
    EXPECT_EQ(state.decoded.member("myRecord").size(), 2u);

    screen->pressRow(2);
    screen->endTouch();
    screen->openRow(2);
    EXPECT_EQ(rt.scenes().current(), "recode_detail");
    EXPECT_EQ(state.nowShowRecord, 2);
}

TEST_F(RideHistoryTest, AScrollingListCancelsTheHold) {
    state.decoded.set("myRecord", {ride("2"), ride("1")});
    RideHistory* screen = open();
    hold(*screen, 1, 300);
    // Comes 300 ms into the press; it has to stop the running hold, not just clear the pressed
    // row, and the long wait proves that.
    screen->cancelTouch();
    EXPECT_EQ(screen->pressedRow(), 0);
    wait(2000);
    EXPECT_FALSE(rt.alerts().open());
    EXPECT_EQ(rt.scenes().current(), "recode");
}

// The alert does not close with the screen that raised it, so its OK can come when that screen is
// gone. The answer must then neither reach for the screen nor remove the ride.
TEST_F(RideHistoryTest, AnAnswerAfterTheScreenWentChangesNothing) {
    state.decoded.set("myRecord", {ride("2"), ride("1")});
    RideHistory* screen = open();
    hold(*screen, 1, RideHistory::kHoldMs);
    ASSERT_TRUE(rt.alerts().open());
    go("mainMenu");
    ASSERT_FALSE(rt.scenes().exists("recode"));
    ASSERT_TRUE(rt.alerts().press("OK"));
    EXPECT_EQ(state.decoded.member("myRecord").size(), 2u);
}

TEST_F(RideHistoryTest, BackReturnsToTheDashboardOfTheSideInUse) {
    // nowMenu 2 leads to mainMenu_2 from either list. With nowMenu 1, a _nowSingle of 1 picks
    // mainMenu_single, but only from recode; recode_2 goes to mainMenu with either value.
    const struct {
        const char* scene;
        int nowMenu;
        int nowSingle;
        const char* target;
    } cases[] = {
        {"recode", 1, 0, "mainMenu"},     {"recode", 1, 1, "mainMenu_single"},
        {"recode", 2, 1, "mainMenu_2"},   {"recode", 2, 0, "mainMenu_2"},
        {"recode_2", 2, 0, "mainMenu_2"}, {"recode_2", 1, 0, "mainMenu"},
        {"recode_2", 1, 1, "mainMenu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " nowMenu " + std::to_string(c.nowMenu) +
                     " _nowSingle " + std::to_string(c.nowSingle));
        go("titleMenu");
        state.nowMenu = c.nowMenu;
        state._nowSingle = c.nowSingle;
        open(c.scene)->goBack();
        EXPECT_EQ(rt.scenes().current(), c.target);
    }
}

TEST_F(RideHistoryTest, TheScrollHandleShowsTheMonthOfTheRowItBringsToTheTop) {
    // Dates too short for a month, like bad and 2019, give an empty text, and so do positions
    // outside the five rows, 0 and 6. The month still counts as shown.
    state.decoded.set("myRecord", {ride("20260227173000"), ride("20260102090000"),
                                   ride("20251231235959"), ride("bad"), ride("2019")});
    RideHistory* screen = open();
    EXPECT_FALSE(screen->scrollMonthShown());

    const std::pair<int, const char*> rows[] = {
        {1, "2026/02"}, {2, "2026/01"}, {3, "2025/12"}, {4, ""}, {5, ""}, {6, ""}, {0, ""}};
    for (const auto& [top, month] : rows) {
        screen->scrollHandleMoved(top);
        EXPECT_EQ(screen->scrollMonth().toStdString(), month) << top;
        EXPECT_TRUE(screen->scrollMonthShown());
    }

    // Let go, the month stays a second; held again in that second, it stays on.
    screen->scrollHandleMoved(3);
    screen->scrollHandleReleased();
    wait(900);
    // Must stop the hiding begun by the release: 900 + 500 ms lie past the second, yet the month
    // has to stay.
    screen->scrollHandleMoved(2);
    wait(500);
    EXPECT_TRUE(screen->scrollMonthShown());
    // Starts a full new second, so the month is there after 900 ms and gone after 1100.
    screen->scrollHandleReleased();
    wait(900);
    EXPECT_TRUE(screen->scrollMonthShown());
    wait(200);
    EXPECT_FALSE(screen->scrollMonthShown());
    // Hiding does not clear the text; it keeps the last month.
    EXPECT_EQ(screen->scrollMonth(), "2026/01");
}

}  // namespace
}  // namespace sw::test
