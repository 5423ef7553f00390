/*
 * Drives the value picker screens the way a rider does: open one by name, tap or set a wheel, then
 * call back(), which is the step that commits. What a visit wrote is read in two places, the live
 * `state.decoded` and the table saved in storage, so a commit that reaches only one of them fails.
 * Most tests run a table of cases against one fixture, and since state carries over from one round
 * to the next, a round seeds or erases the keys it depends on before opening. Wheel rows count
 * from 1, and in the case tables a row of 0 means the wheel is left untouched.
 */
#include "screens/valuepicker.h"

#include <array>
#include <string>
#include <vector>

#include "screenfixture.h"
#include "screens/powerdashboard.h"
#include "screens/titlemenu.h"

namespace sw::test {
namespace {

class ValuePickerTest : public ScreenFixture {
protected:
    ValuePickerTest() {
        // The screen the pickers return to, as a plain stand-in.
        rt.scenes().registerScene("profile", [] { return std::make_unique<Scene>(); });
    }
    // The pointer is good only for this visit: a picker is destroyed after it is left, so callers
    // open it again for the next round.
    ValuePicker* open(const std::string& name) {
        go(name);
        return scene<ValuePicker>(name);
    }
    // Without a saved table this is a JSON null, and looking up a key in it yields null, so a
    // comparison fails with a readable message instead of throwing.
    nlohmann::json saved() const { return storage.loadTable("qwerty").value_or(nullptr); }
    void setUnits(int system) {
        for (const char* key : {"switchKG", "switchCM", "switchKmMi"}) state.decoded[key] = system;
    }
    // A tap on the row `rows` below the centre of a wheel (a row is a tenth of the height).
    void tapRowBelow(PickerWheel& w, int rows) {
        // Finger down and finger up share one point, so the wheel sees a tap and no drag. The last
        // argument of touchEnded is the distance from the wheel's centre, and a negative `rows`
        // taps above it: -1 on a wheel resting on row 2 picks row 1.
        const double y = state.H / 10 * rows;
        w.touchBegan(200, 400 + y);
        w.touchEnded(200, 400 + y, 0, y);
    }
};

TEST_F(ValuePickerTest, EveryMemberSharesTheFormAndOpensOnItsRow) {
    struct Case {
        const char* scene;
        const char* title;
        const char* titleName;
        // This and the vectors below hold one entry per wheel, left to right, and are read with
        // the same index.
        std::vector<int> rows;
        std::vector<double> widths;  // fractions of W
        std::vector<std::string> first, last;
        std::vector<int> openRow;
    };
    // The 118 year rows are 1900 to 2017, both ends included, so the year on a row is 1899 plus
    // its number.
    const Case cases[] = {
        {"birthPick",
         "Birthday",
         "birthdayTitle",
         {118, 12, 31},
         {0.3, 0.2, 0.2},
         {"1900", "01", "01"},
         {"2017", "12", "31"},
         {1, 1, 1}},
        {"genderPick", "Gender", "genderTitle", {2}, {0.5}, {"Male"}, {"Female"}, {1}},
        {"cmPick", "Unit", "unitTitle", {2}, {0.5}, {"cm"}, {"inch"}, {1}},
        {"kgPick", "Unit", "unitTitle", {2}, {0.5}, {"kg"}, {"lb"}, {1}},
        {"cirPick",
         "Circumference",
         "circumferenceTitle",
         {15},
         {0.5},
         {"650 x 35A"},
         {"other"},
         {1}},
        {"languagePick", "Language", "languageTitle", {11}, {0.5}, {"繁體中文"}, {"簡中"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ValuePicker* picker = open(c.scene);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->title(), c.title);
        EXPECT_EQ(picker->titleName(), c.titleName);
        EXPECT_EQ(picker->texts().value("_BACK").toString(), "Back");
        // Has to stop the test on a mismatch, since the loop below indexes both the wheels and the
        // expected vectors up to this count.
        ASSERT_EQ(picker->wheelCount(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const PickerWheel& w = picker->wheel(i);
            EXPECT_EQ(w.variant(), PickerVariant::Five);
            EXPECT_EQ(w.rowCount(), c.rows[i]);
            EXPECT_DOUBLE_EQ(w.boxWidth(), state.W * c.widths[i]);
            // Half the height divided into rows of a tenth shows five rows at a time, which is
            // what the Five variant stands for.
            EXPECT_DOUBLE_EQ(w.boxHeight(), state.H / 2);
            EXPECT_DOUBLE_EQ(w.rowHeight(), state.H / 10);
            EXPECT_DOUBLE_EQ(w.fontSize(), state.W / 10);
            EXPECT_EQ(w.fontColor(), "#FF4D4D4D");
            EXPECT_EQ(w.fontColorSelected(), "#FFFFFFFF");
            EXPECT_EQ(w.columnColor(), "#00000000");
            EXPECT_EQ(w.labels().first().toStdString(), c.first[i]);
            EXPECT_EQ(w.labels().last().toStdString(), c.last[i]);
            EXPECT_EQ(w.getIndex(), c.openRow[i]);
        }
        go("profile");
    }
}

// Each unit screen opens on the system of its own unit; Back on that row keeps all three
// switches as they were, even apart, and another row sets all three.
TEST_F(ValuePickerTest, UnitScreensOpenOnTheirUnitsSystemAndOnlyAChoiceSetsAllThreeSwitches) {
    struct Case {
        const char* scene;
        std::array<int, 3> before;  // switchKG, switchCM, switchKmMi
        int openRow;
        int tapRow;  // 0 for untouched
        std::array<int, 3> after;
    };
    // The mixed set {1, 2, 1} tells the two screens apart: cmPick follows switchCM and opens on 2,
    // kgPick follows switchKG and opens on 1. Neither visit may level the three switches, because
    // no other row was chosen.
    const Case cases[] = {
        {"cmPick", {2, 2, 2}, 2, 0, {2, 2, 2}}, {"kgPick", {2, 2, 2}, 2, 0, {2, 2, 2}},
        {"cmPick", {1, 2, 1}, 2, 0, {1, 2, 1}}, {"kgPick", {1, 2, 1}, 1, 0, {1, 2, 1}},
        {"cmPick", {1, 1, 1}, 1, 1, {2, 2, 2}}, {"kgPick", {2, 2, 2}, 2, -1, {1, 1, 1}}};
    const char* keys[] = {"switchKG", "switchCM", "switchKmMi"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.before[0]) +
                     std::to_string(c.before[1]) + std::to_string(c.before[2]));
        for (std::size_t i = 0; i < 3; ++i) state.decoded[keys[i]] = c.before[i];
        ValuePicker* picker = open(c.scene);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->wheel(0).getIndex(), c.openRow);
        wait(400);  // the glide onto the row opened on
        if (c.tapRow) tapRowBelow(picker->wheel(0), c.tapRow);
        picker->back();
        EXPECT_EQ(rt.scenes().current(), "profile");
        // The switches were seeded in `state.decoded` alone, so finding them in storage too means
        // the visit saved them even when the wheel was not touched.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(state.decoded[keys[i]], c.after[i]) << keys[i];
            EXPECT_EQ(saved()[keys[i]], c.after[i]) << keys[i];
        }
    }
}

TEST_F(ValuePickerTest, GenderOpensOnTheStoredLabelAndBackStoresTheSelectedText) {
    struct Case {
        nlohmann::json stored;
        int openRow;
        std::string after;
    };
    // An empty or missing gender has no row of its own and opens on row 1. Back then stores "Male"
    // although nothing was chosen, because the commit takes whatever row the wheel is on.
    const Case cases[] = {
        {"", 1, "Male"}, {"Female", 2, "Female"}, {"Male", 1, "Male"}, {nullptr, 1, "Male"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // A null case stands for a key that is absent, not for a stored JSON null.
        if (c.stored.is_null())
            state.decoded.erase("gender");
        else
            state.decoded["gender"] = c.stored;
        ValuePicker* picker = open("genderPick");
        EXPECT_EQ(picker->wheel(0).getIndex(), c.openRow);
        picker->back();
        EXPECT_EQ(state.decoded["gender"], c.after);
        EXPECT_EQ(saved()["gender"], c.after);
    }
}

// The tyre picker opens on the stored tyre, and Back there keeps a typed circumference;
// choosing "other" stores its table value, not the circumference typed before.
TEST_F(ValuePickerTest, TyreSizeOpensOnTheStoredTyreAndStoresTheIndexAndItsCircumference) {
    struct Case {
        int stored;
        int openRow;
        int row;  // 0 leaves the wheel untouched
        int cirIndex;
        double circum;
    };
    // Whether the circumference is kept depends on the row differing from the stored index. Stored
    // 9 left on 9 keeps 2345, while 9 moved to 7 takes 2096 from the table. A stored 0 has no row,
    // so the wheel opens on 1, which counts as a change and stores 2090.
    const Case cases[] = {{15, 15, 0, 15, 2345}, {9, 9, 0, 9, 2345},   {0, 1, 0, 1, 2090},
                          {9, 9, 7, 7, 2096},    {9, 9, 14, 14, 2200}, {9, 9, 15, 15, 2096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " to " + std::to_string(c.row));
        state.decoded["cirIndex"] = c.stored;
        // Seeded every round because a changed row overwrites it. The value equals none of the
        // table values expected here, so a kept circumference can't be mistaken for a looked-up
        // one.
        state.decoded["circum"] = 2345;
        ValuePicker* picker = open("cirPick");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->wheel(0).getIndex(), c.openRow);
        if (c.row) picker->wheel(0).setIndex(c.row);
        picker->back();
        // Unlike the unit and birthday pickers, this one returns to mainMenu_2.
        EXPECT_EQ(rt.scenes().current(), "mainMenu_2");
        EXPECT_EQ(state.decoded["cirIndex"], c.cirIndex);
        EXPECT_EQ(state.decoded["circum"], c.circum);
        EXPECT_EQ(saved()["cirIndex"], c.cirIndex);
        EXPECT_EQ(saved()["circum"], c.circum);
        go("profile");
    }
}

TEST_F(ValuePickerTest, BirthJoinsYearMonthAndDayWithoutCheckingTheDay) {
    struct Case {
        int year, month, day;  // rows; 0 leaves the wheel untouched
        std::string birth;
    };
    const Case cases[] = {
        {0, 0, 0, "1900 / 01 / 01"}, {118, 2, 31, "2017 / 02 / 31"}, {101, 9, 0, "2000 / 09 / 01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        // Without a stored date all three wheels open on row 1, which is why an untouched wheel
        // gives 1900 or 01 below, whatever the previous round stored.
        state.decoded.erase("birth");
        ValuePicker* picker = open("birthPick");
        const int rows[] = {c.year, c.month, c.day};
        // No time passes between setIndex and back(), so a row that has been set must count at
        // once.
        for (std::size_t i = 0; i < 3; ++i)
            if (rows[i]) picker->wheel(i).setIndex(rows[i]);
        picker->back();
        EXPECT_EQ(rt.scenes().current(), "profile");
        EXPECT_EQ(state.decoded["birth"], c.birth);
        EXPECT_EQ(saved()["birth"], c.birth);
    }
}

// A stored date opens the wheels on its rows and Back there keeps it exactly; one the wheels
// cannot show opens on 1900 / 01 / 01.
TEST_F(ValuePickerTest, BirthOpensOnTheStoredDateAndBackThereKeepsIt) {
    struct Case {
        std::string stored;
        std::array<int, 3> rows;
        int day;  // the day row chosen, 0 for untouched
        std::string after;
    };
    // Each wheel falls back by itself. For 1985 the year row is 1985 - 1899 = 86; 1850 has no row,
    // so only the year goes to row 1 and Back stores 1900 / 07 / 14. Text that is no date puts all
    // three on row 1.
    const Case cases[] = {{"1985 / 07 / 14", {86, 7, 14}, 0, "1985 / 07 / 14"},
                          {"1985 / 07 / 14", {86, 7, 14}, 20, "1985 / 07 / 20"},
                          {"2017 / 12 / 31", {118, 12, 31}, 0, "2017 / 12 / 31"},
                          {"1850 / 07 / 14", {1, 7, 14}, 0, "1900 / 07 / 14"},
                          {"soon", {1, 1, 1}, 0, "1900 / 01 / 01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        state.decoded["birth"] = c.stored;
        ValuePicker* picker = open("birthPick");
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(picker->wheel(i).getIndex(), c.rows[i]);
        if (c.day) picker->wheel(2).setIndex(c.day);
        picker->back();
        EXPECT_EQ(state.decoded["birth"], c.after);
        EXPECT_EQ(saved()["birth"], c.after);
    }
}

// Notes, when `info` is built, what the commit had done by then.
struct AtInfo {
    bool built = false;
    nlohmann::json savedLanguage;
    std::vector<std::string> modes;
    std::string code;
};

TEST_F(ValuePickerTest, LanguageStoresSavesSwitchesAndThenBuildsInfoInTheNewLanguage) {
    AtInfo at;
    // The factory runs inside back(), at the moment info is built, which makes it the probe for
    // the order of the commit: anything not yet saved, sent or switched by then shows up in `at`.
    rt.scenes().registerScene("info", [this, &at] {
        at = {true, saved().value("_language", nlohmann::json()), host.modes(), state.lang.code()};
        return std::make_unique<Scene>();
    });
    struct Case {
        int from, row;  // `_l` before; the row chosen (0: untouched)
        const char* code;
    };
    // The row number is the language number. The case {7, 0} leaves the wheel alone and still
    // expects the full commit: saved, sent to the host, and info built.
    const Case cases[] = {{2, 5, "de"}, {7, 0, "jp"}, {2, 1, "cn"}, {5, 11, "sc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        state._l = c.from;
        ValuePicker* picker = open("languagePick");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->wheel(0).getIndex(), c.from) << "opens on the language in use";
        if (c.row) picker->wheel(0).setIndex(c.row);
        const int number = c.row ? c.row : c.from;
        // Cleared after opening, so that the commands noted in `at` and counted below come from
        // back() alone.
        host.sent.clear();
        picker->back();

        ASSERT_TRUE(at.built);
        EXPECT_EQ(at.savedLanguage, number) << "saved before info is built";
        EXPECT_EQ(at.modes, std::vector<std::string>{"language"}) << "the host list went first";
        EXPECT_EQ(at.code, c.code);
        EXPECT_EQ(state._l, number);
        EXPECT_EQ(state.decoded["_language"], number);
        EXPECT_EQ(rt.scenes().current(), "info");
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].text, nlohmann::json(state.lang.hostTexts(false)));
        // Forgets this round's note; otherwise `built` would stay true and hide a later round in
        // which info was never built.
        at = {};
    }
}

TEST_F(ValuePickerTest, AfterALanguageSwitchNewScreensSpeakItAndAKeptDashboardUntilShown) {
    rt.scenes().registerScene("info", [] { return std::make_unique<Scene>(); });
    state.decoded["firstOpen"] = 0;
    go("mainMenu");
    auto* dashboard = scene<PowerDashboard>("mainMenu");
    ASSERT_NE(dashboard, nullptr);
    ASSERT_EQ(dashboard->texts().value("_HISTORY_RECORD").toString(), "History record");

    ValuePicker* picker = open("languagePick");
    picker->wheel(0).setIndex(5);
    picker->back();
    const QString german = qs(state.lang.text("_HISTORY_RECORD"));
    // If both languages had the same text, the checks below could not tell a refreshed dashboard
    // from a stale one.
    ASSERT_NE(german, "History record");

    go("titleMenu");
    EXPECT_EQ(scene<TitleMenu>("titleMenu")->texts().value("_POWER_METER").toString(),
              qs(state.lang.text("_POWER_METER")))
        << "built after the switch";
    EXPECT_EQ(dashboard->texts().value("_HISTORY_RECORD").toString(), "History record")
        << "kept alive with the texts it was built with";
    go("mainMenu");
    EXPECT_EQ(scene<PowerDashboard>("mainMenu"), dashboard);
    EXPECT_EQ(dashboard->texts().value("_HISTORY_RECORD").toString(), german)
        << "it takes its texts again when shown";
}

// The wheel rested on row 1 when the flick began and has not settled since, so the commit must
// give 1900 even though the wheel has already moved more than three rows.
TEST_F(ValuePickerTest, BackWhileAWheelCoastsCommitsTheRowItLastSettledOn) {
    state.decoded.erase("birth");
    ValuePicker* picker = open("birthPick");
    PickerWheel& year = picker->wheel(0);
    wait(500);
    year.touchBegan(130, 400);
    year.touchMoved(130, 100);
    wait(17);
    year.touchEnded(130, 100, 0, -300);
    wait(50);
    // These two guards keep the test meaningful: a wheel that had come to rest, or had barely
    // moved, would not exercise the case.
    ASSERT_FALSE(year.settled());
    ASSERT_LT(year.offset(), -state.H / 10 * 3) << "already past the row of 1903";
    picker->back();
    EXPECT_EQ(state.decoded["birth"], "1900 / 01 / 01");
}

TEST_F(ValuePickerTest, EachVisitIsBuiltAnewAndItsWheelsStopListeningOnceItHasGone) {
    // Taken before opening, since other parts may listen to frames too; the birthday picker adds
    // one listener for each of its three wheels.
    const std::size_t listeners = rt.frames().count();
    ValuePicker* picker = open("birthPick");
    EXPECT_EQ(rt.frames().count(), listeners + 3);
    picker->wheel(2).setIndex(5);
    picker->back();
    // The screen must be gone at once, while its wheels get a further 17 ms to drop their
    // listeners. `picker` is stale from here until it is assigned again.
    EXPECT_FALSE(rt.scenes().exists("birthPick"));
    wait(17);
    EXPECT_EQ(rt.frames().count(), listeners);

    picker = open("birthPick");
    EXPECT_EQ(picker->wheel(2).getIndex(), 5) << "opens on the day just stored";
}

}  // namespace
}  // namespace sw::test
