/*
 * Checks what the trainer dashboard resets and sends on a visit, the figures it adds up, where its
 * controls lead and how its window edits the wheel circumference. The tests open it as the scene
 * "mainMenu_2", call the controller as a view would, and read the outcome from the shared state,
 * the current scene or the stored settings. Leaving removes the controller, so pointers into it
 * have to be fetched again after a scene change.
 */
#include "screens/trainerdashboard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/localtime.h"
#include "screenfixture.h"
#include "screens/valuepicker.h"

namespace sw::test {
namespace {

class TrainerDashboardTest : public ScreenFixture {
protected:
    TrainerDashboardTest() {
        // Screens built elsewhere, as stand-ins that note when they are shown.
        for (const char* name : {"trainerGo", "recode_2", "info", "blueConnect"}) {
            // `name` is captured by value because the loop variable is gone when the scene is
            // built later; the string literal it points to stays.
            rt.scenes().registerScene(name, [this, name] {
                struct Stub : Scene {
                    std::function<void()> onShow;
                    void didShow() override { onShow(); }
                };
                auto stub = std::make_unique<Stub>();
                stub->onShow = [this, name] { shown.push_back(name); };
                return stub;
            });
        }
    }

    TrainerDashboard* open() {
        go("mainMenu_2");
        return scene<TrainerDashboard>("mainMenu_2");
    }
    // Reads the stored settings, not the document in memory. With nothing stored the result is a
    // null JSON, whose members read as null too, so a comparison fails instead of throwing.
    nlohmann::json saved() const { return storage.loadTable("qwerty").value_or(nullptr); }
    // Distance is in kilometres and time in seconds, as the expected totals below show.
    static nlohmann::json ride(int month, int day, double distance, double time, double power) {
        LocalTime t;
        t.year = 2026;
        t.month = month;
        t.day = day;
        t.hour = 12;
        return {
            {"dateTable", toJson(t)}, {"distance", distance}, {"time", time}, {"avgPower", power}};
    }

    std::vector<std::string> shown;
};

TEST_F(TrainerDashboardTest, EveryVisitBuildsItAfreshOnTheTrainerSide) {
    // Set beforehand so that the reset to all false on opening can be seen.
    state.batteryPic = {true, false, false};
    state.batteryPic_L = {false, true, false};
    TrainerDashboard* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->persists());
    EXPECT_EQ(state.nowPage, "mainMenu");
    EXPECT_EQ(state.nowMenu, 2);
    EXPECT_EQ(state.batteryPic, (std::array<bool, 3>{}));
    EXPECT_EQ(state.batteryPic_L, (std::array<bool, 3>{}));
    ASSERT_FALSE(host.sent.empty());
    EXPECT_EQ(host.sent.back().mode, "modeSwitch");
    EXPECT_EQ(host.sent.back().text, nlohmann::json(2));
    EXPECT_EQ(first->texts().value("_GO").toString(), "GO");
    EXPECT_EQ(first->texts().value("_PARAMETER").toString(), "Parameter");
    EXPECT_EQ(first->texts().value("_CLOSE").toString(), "Close");
    EXPECT_EQ(first->texts().value("SAVE").toString(), "Save");
    EXPECT_EQ(first->overview()->avgPowerUnit(), " Watt");
    EXPECT_EQ(first->tyreLabel(), "650 x 35A") << "a new document's cirIndex 1";

    go("titleMenu");
    EXPECT_FALSE(rt.scenes().exists("mainMenu_2"));
    // A value other than 2, to show that the second visit sets it again.
    state.nowMenu = 1;
    // Cleared only after the title menu has sent its own commands, so the list checked below
    // begins with the leaving of that menu.
    host.sent.clear();
    state.lang.initial("de");
    TrainerDashboard* second = open();
    EXPECT_EQ(state.nowMenu, 2);
    EXPECT_EQ(host.modes(), std::vector<std::string>{"modeSwitch"}) << "nothing on hide";
    EXPECT_EQ(second->texts().value("_HISTORY_RECORD").toString(), "Verlauf");
    EXPECT_EQ(second->texts().value("_CLOSE").toString(), "Schließen");
    EXPECT_EQ(second->texts().value("SAVE").toString(), "Speichern");
}

// Only trainer rides of the last 28 days count; the fixture's clock is 2 March 2026.
TEST_F(TrainerDashboardTest, OverviewAddsUpTheTrainerRidesOfFourWeeks) {
    state.decoded.set("myRecord", {ride(3, 1, 50, 3600, 300)});
    // The ride of 1 February is 29 days old and drops out, and the one in "myRecord" is not a
    // trainer ride. That leaves 12.05 + 7.99 = 20.04 km, shown as "20", or about 12.45 miles,
    // shown as "12.4"; 2400 + 1325 = 3725 s, which is 1:02:05; and (180 + 151) / 2 = 165.5 watts.
    state.decoded.set("myTrainRecord", {ride(2, 20, 12.05, 2400, 180), ride(2, 10, 7.99, 1325, 151),
                                        ride(2, 1, 100, 9999, 999)});
    const struct {
        int switchKmMi;
        const char* distance;
        const char* unit;
    } cases[] = {{1, "20", " km"}, {2, "12.4", " mi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        state.decoded["switchKmMi"] = c.switchKmMi;
        // Fetched anew in each round, since going to the title menu removes the dashboard the
        // figures belong to.
        const DashboardOverview& figures = *open()->overview();
        EXPECT_EQ(figures.workouts(), "2");
        EXPECT_EQ(figures.distance(), c.distance);
        EXPECT_EQ(figures.distanceUnit(), c.unit);
        EXPECT_EQ(figures.totalTime(), "1:02:05");
        EXPECT_EQ(figures.avgPower(), "165.5");
        go("titleMenu");
    }

    // Without rides the average must read "0" and not the outcome of a division by zero.
    state.decoded.set("myTrainRecord", nlohmann::json::array());
    const DashboardOverview& none = *open()->overview();
    EXPECT_EQ(none.workouts(), "0");
    EXPECT_EQ(none.distance(), "0");
    EXPECT_EQ(none.totalTime(), "0:00:00");
    EXPECT_EQ(none.avgPower(), "0");
}

// GO, the tabs and the back icon lead on; while the window is open none of them acts.
TEST_F(TrainerDashboardTest, ControlsLeadOnOnlyWhileTheWindowIsClosed) {
    const struct {
        void (TrainerDashboard::*touch)();
        const char* scene;
    } cases[] = {
        {&TrainerDashboard::goBack, "titleMenu"},
        {&TrainerDashboard::openWorkout, "trainerGo"},
        {&TrainerDashboard::openBluetooth, "blueConnect"},
        {&TrainerDashboard::openHistory, "recode_2"},
        {&TrainerDashboard::openParameter, "info"},
    };
    // Each control is touched twice: with the window open the scene and the window must stay as
    // they are, then with it closed the same call leads on. `dash` is not used after that, as its
    // scene has been left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        TrainerDashboard* dash = open();
        dash->openWindow();
        (dash->*c.touch)();
        EXPECT_EQ(rt.scenes().current(), "mainMenu_2");
        EXPECT_TRUE(dash->windowOpen());
        dash->closeWindow();
        (dash->*c.touch)();
        EXPECT_EQ(rt.scenes().current(), c.scene);
    }
}

// The window's Save and Close: only "other" (entry 15) offers typing, and a typed text that
// is no circumference (empty, no number, not above 0, above 4000 mm) keeps the stored one.
TEST_F(TrainerDashboardTest, SaveStoresAUsableTypedCircumferenceAndCloseNothing) {
    struct Case {
        int cirIndex;
        // Without a value the field is never edited; an empty string means that the rider cleared
        // it.
        std::optional<const char*> typed;
        bool save;
        double stored;  // circum afterwards; 2105 before
        const char* label;
    };
    // 4000 is still accepted and 4001 is not, and fractions such as 1999.5 are kept. "21o5" is
    // refused as a whole although it begins with digits. With entry 7 the typed 2200 is ignored,
    // and saving leaves the stored 2105 as it was.
    const Case cases[] = {
        {7, std::nullopt, true, 2105, "700 x 23C"},
        {7, "2200", true, 2105, "700 x 23C"},
        {15, std::nullopt, true, 2105, "other"},
        {15, "2096", true, 2096, "other"},
        {15, "2096", false, 2105, "other"},
        {15, "1999.5", true, 1999.5, "other"},
        {15, "4000", true, 4000, "other"},
        {15, "4001", true, 2105, "other"},
        {15, "", true, 2105, "other"},
        {15, "21o5", true, 2105, "other"},
        {15, "0", true, 2105, "other"},
        {15, "-2096", true, 2105, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cirIndex) + " " + c.typed.value_or("(untyped)") +
                     (c.save ? " Save" : " Close"));
        state.decoded["cirIndex"] = c.cirIndex;
        state.decoded["circum"] = 2105;
        // An earlier case may have stored another value, such as 2096. Writing 2105 first gives
        // the check of saved() a known start, also for the cases that store nothing.
        ASSERT_TRUE(saveSettings(appCore.core.ctx));
        TrainerDashboard* dash = open();
        EXPECT_EQ(dash->tyreLabel(), c.label);
        EXPECT_FALSE(dash->windowOpen()) << "built closed";
        dash->openWindow();
        EXPECT_TRUE(dash->windowOpen());
        EXPECT_EQ(dash->fieldShown(), c.cirIndex == 15);
        EXPECT_EQ(dash->fieldText(), "2105");
        // Stands for the rider having tapped the field, so that the loss of focus can be checked
        // after both Save and Close.
        rt.focus().set("circumferenceField");
        if (c.typed) dash->fieldEdited(*c.typed);
        c.save ? dash->saveWindow() : dash->closeWindow();
        EXPECT_FALSE(dash->windowOpen());
        EXPECT_FALSE(dash->fieldShown());
        EXPECT_EQ(rt.focus().current(), "") << "the keyboard goes";
        EXPECT_EQ(state.decoded["circum"], c.stored);
        EXPECT_EQ(saved()["circum"], c.stored);
        go("titleMenu");
    }
}

// The tyre-size button leads to the picker, whose Back brings a new dashboard with the
// window closed; reopened on "other" it offers the table's 2096 mm to overtype.
TEST_F(TrainerDashboardTest, TyreSizePickerComesBackToAClosedWindow) {
    state.decoded["cirIndex"] = 7;
    TrainerDashboard* dash = open();
    dash->openWindow();
    rt.focus().set("circumferenceField");
    dash->chooseTyreSize();
    EXPECT_EQ(rt.focus().current(), "");
    EXPECT_EQ(rt.scenes().current(), "cirPick");
    auto* picker = scene<ValuePicker>("cirPick");
    ASSERT_NE(picker, nullptr);
    // Entry 15 is "other". The picker has no separate confirmation here: its Back is what carries
    // the choice over to the dashboard.
    picker->wheel(0).setIndex(15);
    picker->back();

    // The old pointer belongs to the dashboard that was left for the picker, so the new one has to
    // be looked up.
    dash = scene<TrainerDashboard>("mainMenu_2");
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(rt.scenes().current(), "mainMenu_2");
    EXPECT_FALSE(dash->windowOpen());
    EXPECT_EQ(dash->tyreLabel(), "other");
    dash->openWindow();
    EXPECT_TRUE(dash->fieldShown());
    EXPECT_EQ(dash->fieldText(), "2096");
    dash->fieldEdited("2140");
    dash->saveWindow();
    // Save has to write the typed circumference and also the entry chosen in the picker.
    EXPECT_EQ(saved()["circum"], 2140);
    EXPECT_EQ(saved()["cirIndex"], 15);
}

// A document whose tyre entry or circumference no screen wrote shows no label and stores
// nothing that would spoil the trainer speed.
TEST_F(TrainerDashboardTest, AStoredValueOutsideTheTableIsNeverSavedBack) {
    // 99 is no entry of the tyre table and "wide" is no number. As 99 is not the "other" entry,
    // the field stays hidden and Save has no typed text to take.
    state.decoded["cirIndex"] = 99;
    state.decoded["circum"] = "wide";
    TrainerDashboard* dash = open();
    EXPECT_EQ(dash->tyreLabel(), "");
    dash->openWindow();
    EXPECT_FALSE(dash->fieldShown());
    dash->saveWindow();
    // The text must still be there unchanged, neither turned into a number nor replaced by a
    // default.
    EXPECT_EQ(state.decoded["circum"], "wide");
}

}  // namespace
}  // namespace sw::test
