/*
 * Checks the script parser alone: text goes into parseScript, and steps or an error come out, with
 * no application started and no step run. A good line yields a verb and its arguments as strings,
 * even where they are numbers; a bad one yields a message that begins with the script's name and
 * line. The name passed in is only a label for that message, so no file is needed.
 */
#include "app/scriptdriver.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Every step with the arguments it takes; the last argument keeps the rest of the line.
TEST(Script, EveryStepParses) {
    // One separator is dropped before the last argument and the rest is kept: the three spaces in
    // "speedValue   kph" leave "  kph". The text may be absent for type, expect-text, expect-alert
    // and expect-focus. Offsets in swipe and drag may be negative, and drag takes fractions.
    const struct {
        QString line;
        QString verb;
        QStringList args;
    } cases[] = {
        {"wait 1100", "wait", {"1100"}},
        {"suspend 0.5", "suspend", {"0.5"}},
        {"tap powerMeterButton", "tap", {"powerMeterButton"}},
        {"hold historyRow1 800", "hold", {"historyRow1", "800"}},
        {"swipe pageStrip -120 0", "swipe", {"pageStrip", "-120", "0"}},
        {"drag wheel1 0 -40.5 300", "drag", {"wheel1", "0", "-40.5", "300"}},
        {"type nameField", "type", {"nameField"}},
        {"type nameField Anna Maria", "type", {"nameField", "Anna Maria"}},
        {"event msg 212,47,88.6,100", "event", {"msg", "212,47,88.6,100"}},
        {"event BLE_table <false>", "event", {"BLE_table", "<false>"}},
        {"event background", "event", {"background"}},
        {"event-phase began HR 141", "event-phase", {"began", "HR", "141"}},
        {"alert OK", "alert", {"OK"}},
        {"expect-scene mainMenu", "expect-scene", {"mainMenu"}},
        {"expect-text speedValue   kph", "expect-text", {"speedValue", "  kph"}},
        {"expect-text nameValue", "expect-text", {"nameValue"}},
        {"expect-alert Time Out!", "expect-alert", {"Time Out!"}},
        {"expect-alert", "expect-alert", {}},
        {"expect-no-alert", "expect-no-alert", {}},
        {"screenshot dashboard.png", "screenshot", {"dashboard.png"}},
        {"state after.json", "state", {"after.json"}},
        {"key Shift+Tab", "key", {"Shift+Tab"}},
        {"expect-focus playTab", "expect-focus", {"playTab"}},
        {"expect-focus", "expect-focus", {}},
        {"  tap\tbackTab\r", "tap", {"backTab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const ParsedScript parsed = parseScript("s.script", c.line);
        ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        // Must hold before steps[0] is read, since indexing an empty list is undefined.
        ASSERT_EQ(parsed.steps.size(), 1u);
        EXPECT_EQ(parsed.steps[0].verb, c.verb);
        EXPECT_EQ(parsed.steps[0].args, c.args);
    }
}

TEST(Script, SkipsBlankAndCommentLinesAndCountsThem) {
    const ParsedScript parsed =
        parseScript("s.script", "# a ride\n\n   \ntap playTab\r\n  # indented note\nwait 10\n");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].line, 4);
    EXPECT_EQ(parsed.steps[1].line, 6);
}

// A bad line stops the parse with FILE:LINE: and what is wrong.
TEST(Script, MalformedLinesSayWhereAndWhy) {
    // Verbs and key names are case-sensitive, so Tap and tab fail. Times must not be negative,
    // unlike offsets: wait -5 is refused, but swipe accepts -120. Since expect-no-alert has no
    // last argument to keep the rest of its line, extra words are an error.
    const struct {
        QString line;
        QString error;
    } cases[] = {
        {"jump playTab", "unknown step 'jump'"},
        {"Tap playTab", "unknown step 'Tap'"},
        {"expect-no-alert now", "expect-no-alert takes no arguments"},
        {"wait", "wait needs more arguments"},
        {"suspend", "suspend needs more arguments"},
        {"tap", "tap needs more arguments"},
        {"hold historyRow1", "hold needs more arguments"},
        {"swipe pageStrip -120", "swipe needs more arguments"},
        {"drag wheel1 0 -40", "drag needs more arguments"},
        {"type", "type needs more arguments"},
        {"event", "event needs more arguments"},
        {"event-phase began", "event-phase needs more arguments"},
        {"alert", "alert needs more arguments"},
        {"expect-scene", "expect-scene needs more arguments"},
        {"expect-text", "expect-text needs more arguments"},
        {"screenshot", "screenshot needs more arguments"},
        {"state", "state needs more arguments"},
        {"key", "key needs more arguments"},
        {"key Ctrl+Q", "key: 'Ctrl+Q' is not a key"},
        {"key tab", "key: 'tab' is not a key"},
        {"wait soon", "wait: 'soon' is not a valid number"},
        {"wait -5", "wait: '-5' is not a valid number"},
        {"suspend -1", "suspend: '-1' is not a valid number"},
        {"hold historyRow1 -800", "hold: '-800' is not a valid number"},
        {"hold historyRow1 long", "hold: 'long' is not a valid number"},
        {"swipe pageStrip left 0", "swipe: 'left' is not a valid number"},
        {"drag wheel1 0 -40 x", "drag: 'x' is not a valid number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The bad line sits second, between a comment and a good step, so the expected prefix is
        // s.script:2: and the step after it adds nothing to the error.
        const ParsedScript parsed = parseScript("s.script", "# first\n" + c.line + "\ntap x\n");
        EXPECT_EQ(parsed.error, "s.script:2: " + c.error);
    }
}

}  // namespace
}  // namespace sw
