/*
 * Drives the Profile screen as a user at a keyboard would and checks three places: the texts it
 * shows, the values in state.decoded, and the document read back from storage. A test sets values
 * in state.decoded, opens the screen and plays field events in the order fieldBegan, fieldEdited,
 * then fieldEnded or fieldSubmitted. Height and weight are kept in centimetres and kilograms but
 * may be shown in inches and pounds, so many cases run in both systems. State lives on between the
 * cases of a test, so the loops leave the screen before opening it again.
 */
#include "screens/profile.h"

#include <string>
#include <vector>

#include "screenfixture.h"
#include "screens/appconfig.h"
#include "screens/valuepicker.h"

namespace sw::test {
namespace {

class ProfileTest : public ScreenFixture {
protected:
    ProfileTest() {
        // The screens Done goes to, as plain stand-ins.
        for (const char* name : {"mainMenu", "info", "elsewhere"})
            rt.scenes().registerScene(name, [] { return std::make_unique<Scene>(); });
    }
    // The pointer is good only while the screen is up: leaving for a picker removes the scene, so
    // a test must fetch it again after coming back.
    Profile* open() {
        go("profile");
        return scene<Profile>("profile");
    }
    void setUnits(int system) {
        for (const char* key : {"switchKG", "switchCM", "switchKmMi"}) state.decoded[key] = system;
    }
    // Reads the table back from storage, so it proves a save and not just a change in memory.
    // Without a table the result is a JSON null, in which a lookup by key gives null again, so the
    // comparison fails instead of throwing.
    nlohmann::json saved() const { return storage.loadTable("qwerty").value_or(nullptr); }
    // Replaces the field's text with one editing event per character (an empty text: one
    // deletion), then ends editing, as the keyboard does.
    void type(Profile& p, const QString& field, const QString& text) {
        p.fieldBegan(field);
        // The loop below starts at one character and so sends nothing for an empty text; the
        // deletion has to be sent here.
        if (text.isEmpty()) p.fieldEdited(field, "");
        for (int i = 1; i <= text.size(); ++i) p.fieldEdited(field, text.left(i));
        // Ends with what the field shows now, not with the typed text, since the screen may have
        // replaced it, as it does with a non-digit.
        p.fieldEnded(field, textOf(p, field));
    }
    // Any name other than these three gets the FTP text, so a new field needs a line of its own.
    static QString textOf(const Profile& p, const QString& field) {
        if (field == "name") return p.nameText();
        if (field == "height") return p.heightText();
        if (field == "weight") return p.weightText();
        return p.ftpText();
    }
};

// A stored value may be a number or a typed text, and both convert alike: 175 cm is 68.9 inches
// and shows 69, 60 kg is 132.3 lb and shows 132, the text 180 gives 70.9 and so 71. An empty text
// stays empty instead of turning into 0.
TEST_F(ProfileTest, ShowsTheStoredProfileInTheChosenUnits) {
    struct Case {
        const char* name;
        int system;
        nlohmann::json height, weight;
        const char *heightText, *weightText, *heightUnit, *weightUnit;
    };
    const Case cases[] = {
        {"defaults, metric", 1, 175, 60, "175", "60", " cm", " kg"},
        {"defaults, imperial", 2, 175, 60, "69", "132", " inch", " lb"},
        {"typed texts, metric", 1, "180", "72", "180", "72", " cm", " kg"},
        {"typed texts, imperial", 2, "180", "72", "71", "159", " inch", " lb"},
        {"empty, imperial", 2, "", "", "", "", " inch", " lb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUnits(c.system);
        state.decoded["height"] = c.height;
        state.decoded["weight"] = c.weight;
        state.decoded["name"] = "Kim";
        state.decoded["gender"] = "Female";
        state.decoded["birth"] = "1990 / 04 / 12";
        state.decoded["FTP"] = 250;
        Profile* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->heightText(), c.heightText);
        EXPECT_EQ(p->weightText(), c.weightText);
        EXPECT_EQ(p->heightUnit(), c.heightUnit);
        EXPECT_EQ(p->weightUnit(), c.weightUnit);
        EXPECT_EQ(p->nameText(), "Kim");
        EXPECT_EQ(p->genderText(), "Female");
        EXPECT_EQ(p->birthText(), "1990 / 04 / 12");
        EXPECT_EQ(p->ftpText(), "250");
        EXPECT_EQ(p->texts().value("_USER_INFORMATION").toString(), "User Information");
        go("elsewhere");
    }
}

// What is stored depends on the units: metric keeps the typed text as a string, imperial stores
// the rounded metric number, 69 inches being 175.26 cm and so 175. An empty height stays an empty
// string in both, while FTP is a number and becomes 0.
TEST_F(ProfileTest, EveryEditStoresTheFieldAndSavesTheDocument) {
    struct Case {
        const char* field;
        int system;
        const char* typed;
        nlohmann::json stored;
        const char* key;
    };
    const Case cases[] = {
        {"height", 2, "69", 175, "height"},
        {"weight", 2, "132", 60, "weight"},
        {"height", 1, "180", "180", "height"},
        {"weight", 1, "72", "72", "weight"},
        {"height", 2, "", "", "height"},
        {"weight", 2, "", "", "weight"},
        {"height", 1, "", "", "height"},
        {"ftp", 1, "250", 250, "FTP"},
        {"ftp", 1, "", 0, "FTP"},
        {"name", 1, "Ann Lee", "Ann Lee", "name"},
        {"name", 1, "", "", "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "' in system " +
                     std::to_string(c.system));
        setUnits(c.system);
        Profile* p = open();
        type(*p, c.field, c.typed);
        EXPECT_EQ(state.decoded[c.key], c.stored);
        EXPECT_EQ(saved()[c.key], c.stored);
        // JSON equality takes 175 and 175.0 as the same, so only the dumped text tells a whole
        // number from a fraction.
        EXPECT_EQ(saved()[c.key].dump(), c.stored.dump()) << "whole numbers without a fraction";
        go("elsewhere");
    }
}

// Inches and pounds are rounded for the field, so converting an untouched text back would
// move the stored value (181 cm shows 71 inches, and 71 inches are 180 cm).
TEST_F(ProfileTest, EndingAnEditWithTheShownTextKeepsTheStoredValue) {
    struct Case {
        const char* field;
        int from, to;
    };
    const Case cases[] = {{"height", 100, 220}, {"weight", 30, 150}};
    setUnits(2);
    for (const Case& c : cases) {
        for (int value = c.from; value <= c.to; ++value) {
            // The same value as a number and as a text: the comparison tells them apart, so the
            // form must be kept too.
            for (const nlohmann::json& stored :
                 {nlohmann::json(value), nlohmann::json(std::to_string(value))}) {
                SCOPED_TRACE(std::string(c.field) + " " + stored.dump());
                state.decoded[c.field] = stored;
                Profile* p = open();
                const QString shown = textOf(*p, c.field);
                p->fieldBegan(c.field);
                p->fieldEnded(c.field, shown);
                EXPECT_EQ(state.decoded[c.field], stored);
                // Typing away and back to the shown text keeps it too.
                p->fieldBegan(c.field);
                // For a height of 181 shown as 71, this edit stores 710 inches in centimetres at
                // once. Going back to 71 must therefore restore the value from before the edit,
                // 181 and not a converted 180.
                p->fieldEdited(c.field, shown + "0");
                p->fieldEdited(c.field, shown);
                p->fieldSubmitted(c.field, shown);
                EXPECT_EQ(state.decoded[c.field], stored);
                EXPECT_EQ(saved()[c.field], stored);
                go("elsewhere");
            }
        }
    }
    // A changed text is converted as before.
    state.decoded["height"] = 181;
    Profile* p = open();
    ASSERT_EQ(p->heightText(), "71");
    type(*p, "height", "72");
    EXPECT_EQ(state.decoded["height"], 183);  // round(72 × 2.54 = 182.88)
}

// No fieldEnded is sent: the edits alone must reach storage, half-typed values included.
TEST_F(ProfileTest, EachCharacterIsSavedWhileTyping) {
    setUnits(2);
    Profile* p = open();
    p->fieldBegan("height");
    p->fieldEdited("height", "7");
    EXPECT_EQ(saved()["height"], 18);  // round(7 × 2.54 = 17.78)
    p->fieldEdited("height", "70");
    EXPECT_EQ(saved()["height"], 178);  // round(177.8)
}

// Points, signs, blanks and letters all count as non-digits. The zero takes the form its units
// use, the text 0 in metric and the number 0 in imperial, and FTP gets the number.
TEST_F(ProfileTest, ANonDigitTurnsANumericFieldToZeroAtOnce) {
    struct Case {
        const char* field;
        int system;
        const char* text;
        nlohmann::json stored;
        const char* key;
    };
    const Case cases[] = {
        {"height", 1, "17.", "0", "height"}, {"height", 2, "17.", 0, "height"},
        {"weight", 1, "-5", "0", "weight"},  {"weight", 2, "6 ", 0, "weight"},
        {"ftp", 1, "2a", 0, "FTP"},          {"height", 1, "+", "0", "height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        setUnits(c.system);
        // From the defaults each time: a "0" the last case left would show as "0" again, and
        // a field that ends as it was shown keeps what is stored.
        state.decoded["height"] = 175;
        state.decoded["weight"] = 60;
        Profile* p = open();
        p->fieldBegan(c.field);
        p->fieldEdited(c.field, c.text);
        EXPECT_EQ(textOf(*p, c.field), "0");
        EXPECT_EQ(saved()[c.key], c.stored);
        go("elsewhere");
    }
    Profile* p = open();
    p->fieldEdited("name", "J. Doe-2");
    EXPECT_EQ(p->nameText(), "J. Doe-2") << "the name takes any text";
}

// Follows one value through a change of units: the text 180 is stored, the picker switches to
// inches, and the rebuilt screen shows 71.
TEST_F(ProfileTest, TypingInMetricStoresTheTextAndImperialShowsItConverted) {
    Profile* p = open();
    type(*p, "height", "180");
    EXPECT_EQ(state.decoded["height"], "180");
    go("cmPick");
    auto* picker = scene<ValuePicker>("cmPick");
    ASSERT_NE(picker, nullptr);
    picker->wheel(0).setIndex(2);
    picker->back();
    p = scene<Profile>("profile");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->heightText(), "71");
    EXPECT_EQ(p->heightUnit(), " inch");
    EXPECT_EQ(p->weightText(), "132") << "inch also switches weight to pounds";
    EXPECT_EQ(p->weightUnit(), " lb");
}

// A slide is over within 500 ms in either direction, so a wait of that length lets it finish
// before the lift is read.
TEST_F(ProfileTest, OnlyTheFtpFieldLiftsTheScreenAndEndingInputSlidesItBack) {
    Profile* p = open();
    p->keyboardShown(true);
    const double lift = Profile::kFtpLift;
    p->fieldBegan("name");
    wait(500);
    EXPECT_EQ(p->lift(), 0);

    p->fieldBegan("ftp");
    wait(250);
    // Out-quart leaves (1 - t)^4 of the way to go: at 250 of 500 ms that is 0.5^4 = 0.0625.
    EXPECT_NEAR(p->lift(), lift * (1 - 0.0625), 1e-9) << "out-quart, half-way";
    wait(250);
    EXPECT_DOUBLE_EQ(p->lift(), lift);
    p->fieldEnded("ftp", "200");
    wait(500);
    EXPECT_EQ(p->lift(), 0);

    // Submitting also dismisses the keyboard.
    p->fieldBegan("ftp");
    rt.focus().set("ftpField");
    wait(500);
    p->fieldSubmitted("ftp", "210");
    EXPECT_EQ(rt.focus().current(), "");
    EXPECT_EQ(state.decoded["FTP"], 210);
    wait(500);
    EXPECT_EQ(p->lift(), 0);
}

// The touch ends the input before Done gets its turn, and Done must still work while the screen is
// sliding back.
TEST_F(ProfileTest, ATouchEndingAnywhereEndsInputAndDoneStillRuns) {
    state.decoded["name"] = "Kim";
    Profile* p = open();
    p->keyboardShown(true);
    p->fieldBegan("ftp");
    rt.focus().set("ftpField");
    wait(500);
    ASSERT_DOUBLE_EQ(p->lift(), Profile::kFtpLift);

    // A tap on Done: the catcher sees the touch end, then the tab does.
    p->touchEnded();
    EXPECT_EQ(rt.focus().current(), "");
    wait(250);
    EXPECT_LT(p->lift(), Profile::kFtpLift);
    p->done();
    EXPECT_EQ(rt.scenes().current(), "mainMenu");
}

// The lift needs both an FTP edit under way and a keyboard on screen, and drops when either ends.
TEST_F(ProfileTest, TheFtpFieldLiftsTheScreenOnlyWhileAnOnScreenKeyboardIsShown) {
    Profile* p = open();
    p->fieldBegan("ftp");
    wait(500);
    EXPECT_EQ(p->lift(), 0) << "a desktop opens no on-screen keyboard";

    // The keyboard comes up during the edit, and goes while it goes on.
    p->keyboardShown(true);
    wait(500);
    EXPECT_DOUBLE_EQ(p->lift(), Profile::kFtpLift);
    p->keyboardShown(false);
    wait(500);
    EXPECT_EQ(p->lift(), 0);

    // Once the edit ended, a keyboard shown for another field lifts nothing.
    p->fieldEnded("ftp", "200");
    p->fieldBegan("name");
    p->keyboardShown(true);
    wait(500);
    EXPECT_EQ(p->lift(), 0);
}

TEST_F(ProfileTest, AKeyboardFromAnotherScreenIsDismissedWhenTheScreenIsBuilt) {
    rt.focus().set("circumField");
    open();
    EXPECT_EQ(rt.focus().current(), "");
}

// Only name, height and weight are required. A missing one raises the alert and leaves firstOpen
// alone; otherwise firstOpen picks the target, 1 the dashboard and 0 the info page, and is then
// stored as 0, so the dashboard is reached this way once.
TEST_F(ProfileTest, DoneNeedsNameHeightAndWeightThenLeavesOnceForTheDashboard) {
    struct Case {
        const char* name;
        const char *nameText, *height, *weight;
        int firstOpen;
        const char* next;  // nullptr: the alert, the screen stays
    };
    const Case cases[] = {
        {"empty name", "", "175", "60", 1, nullptr},
        {"empty height", "Kim", "", "60", 1, nullptr},
        {"empty weight", "Kim", "175", "", 0, nullptr},
        {"first time", "Kim", "175", "60", 1, "mainMenu"},
        {"a height of 0 is filled", "Kim", "0", "60", 1, "mainMenu"},
        {"later visits", "Kim", "175", "60", 0, "info"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.decoded["firstOpen"] = c.firstOpen;
        // FTP, gender and birth are blanked to show that Done does not ask for them.
        state.decoded["FTP"] = 0;
        state.decoded["gender"] = "";
        state.decoded["birth"] = "";
        Profile* p = open();
        type(*p, "name", c.nameText);
        type(*p, "height", c.height);
        type(*p, "weight", c.weight);
        p->done();
        if (!c.next) {
            ASSERT_TRUE(rt.alerts().open());
            const Alert* a = rt.alerts().top();
            EXPECT_EQ(a->title, "Message");
            EXPECT_EQ(a->text, "Information required");
            EXPECT_EQ(a->buttons, std::vector<std::string>{"OK"});
            EXPECT_EQ(rt.scenes().current(), "profile");
            EXPECT_EQ(state.decoded["firstOpen"], c.firstOpen) << "nothing is changed";
            rt.alerts().press("OK");
        } else {
            EXPECT_FALSE(rt.alerts().open());
            EXPECT_EQ(rt.scenes().current(), c.next);
            EXPECT_EQ(state.decoded["firstOpen"], 0);
            EXPECT_EQ(saved()["firstOpen"], 0);
        }
        go("elsewhere");
    }
}

TEST_F(ProfileTest, ArrowsAndBoxesOpenTheirPickersAndTheTermsLineOpensTheTermsPage) {
    const std::pair<void (Profile::*)(), const char*> cases[] = {
        {&Profile::openHeightUnit, "cmPick"},
        {&Profile::openWeightUnit, "kgPick"},
        {&Profile::openGender, "genderPick"},
        {&Profile::openBirth, "birthPick"},
    };
    // The underscore matters: a binding called open would hide the fixture's open(), which the
    // loop body calls.
    for (const auto& [open_, scene_] : cases) {
        SCOPED_TRACE(scene_);
        Profile* p = open();
        (p->*open_)();
        EXPECT_EQ(rt.scenes().current(), scene_);
        EXPECT_FALSE(rt.scenes().exists("profile")) << "rebuilt when it comes back";
    }
    open()->openTerms();
    EXPECT_EQ(rt.openedUrls(), std::vector<std::string>{kTermsUrl});
    EXPECT_EQ(rt.scenes().current(), "profile");
}

TEST_F(ProfileTest, PickedValuesShowWhenThePickerReturns) {
    open()->openGender();
    auto* gender = scene<ValuePicker>("genderPick");
    gender->wheel(0).setIndex(2);
    gender->back();
    Profile* p = scene<Profile>("profile");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->genderText(), "Female");

    p->openBirth();
    auto* birth = scene<ValuePicker>("birthPick");
    birth->back();
    EXPECT_EQ(scene<Profile>("profile")->birthText(), "1900 / 01 / 01");
}

}  // namespace
}  // namespace sw::test
