/*
 * Checks that a command line becomes either a set of options or one error text. The tests send
 * their arguments through parse() and look at one side of the result: for an accepted line options
 * must be set before its fields are read, for a refused one the error must match the whole
 * message. The tables pair input with outcome, and no state passes from one case to the next, so a
 * new case can go anywhere in them.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Puts a program name in front, as argv has it, so {"--seed", "7"} reaches parseOptions as three
// elements and the cases list only real arguments.
ParsedOptions parse(const QStringList& args) {
    return parseOptions(QStringList{"spokewise"} + args);
}

// --version with --script passes here, although --script without --headless is refused in
// BadLinesSayWhy: the rule that ties the two together does not apply once the version is asked
// for.
TEST(Options, GoodLines) {
    const struct {
        QStringList args;
        QString os;
        bool help, version, headless;
    } cases[] = {
        {{}, "", false, false, false},
        {{"--os", "Android"}, "Android", false, false, false},
        {{"--os", "iOS", "--locale", "fr_FR"}, "iOS", false, false, false},
        {{"--os", "Android", "--headless", "--script", "a.script"}, "Android", false, false, true},
        {{"--help"}, "", true, false, false},
        {{"--version"}, "", false, true, false},
        // Help ends the line: what follows is not checked, and nothing else applies.
        {{"--os", "iOS", "--help", "--bogus"}, "", true, false, false},
        {{"--version", "--script", "a.script"}, "", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ParsedOptions parsed = parse(c.args);
        // Stops the test before an unset options is dereferenced, and shows the parser's reason.
        ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
        EXPECT_EQ(parsed.options->os, c.os);
        EXPECT_EQ(parsed.options->help, c.help);
        EXPECT_EQ(parsed.options->version, c.version);
        EXPECT_EQ(parsed.options->headless, c.headless);
    }
}

// Every option with a value lands in its own field; the defaults stand for the rest.
TEST(Options, EveryOptionReachesItsField) {
    const ParsedOptions defaults = parse({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->host, "sim");
    EXPECT_EQ(defaults.options->size, QSize(450, 800));
    EXPECT_EQ(defaults.options->seed, 1u);

    // Host, size and seed get values other than the defaults checked above, so one that never
    // reached its field would show: a lost --seed leaves 1, not 42. --headless and --script must
    // come together, as either alone is an error.
    const ParsedOptions parsed =
        parse({"--data-dir", "/tmp/d", "--host", "none", "--locale", "de_DE", "--size", "900x1600",
               "--seed", "42", "--headless", "--script", "s.script", "--command-log", "c.jsonl",
               "--clock", "2026-03-02T10:00:00"});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    const AppOptions& o = *parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.host, "none");
    EXPECT_EQ(o.locale, "de_DE");
    EXPECT_EQ(o.size, QSize(900, 1600));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.script");
    EXPECT_EQ(o.commandLog, "c.jsonl");
    EXPECT_EQ(o.clock, "2026-03-02T10:00:00");
    // A later value of the same option wins.
    EXPECT_EQ(parse({"--seed", "1", "--seed", "7"}).options->seed, 7u);
    // With sim and none above, this covers the last of the three hosts the parser takes.
    EXPECT_EQ(parse({"--host", "ble"}).options->host, "ble");
}

// Arguments are read from left to right, so --bogus before --help is an error, while the same word
// after it passes in GoodLines. A missing value is reported before the pairing rule: --headless
// --script complains about --script's value. --clock fails in two ways: a wrong form names the
// form, and a right form with an impossible date or time repeats the value, as for 29 February in
// 2023, which is no leap year. 4x8 has the form WxH and is still refused.
TEST(Options, BadLinesSayWhy) {
    const struct {
        QStringList args;
        QString error;
    } cases[] = {
        {{"--os", "Linux"}, "--os takes iOS or Android"},
        {{"--os", "android"}, "--os takes iOS or Android"},
        {{"--os"}, "--os needs a value"},
        {{"--platform", "Android"}, "unknown option: --platform"},
        {{"--bogus", "--help"}, "unknown option: --bogus"},
        {{"--host", "bluetooth"}, "--host takes sim, ble or none"},
        {{"--size", "450"}, "--size takes WxH, for example 450x800"},
        {{"--size", "4x8"}, "--size takes WxH, for example 450x800"},
        {{"--seed", "many"}, "--seed takes a whole number"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--clock", "2026-03-02 10:00"}, "--clock takes YYYY-MM-DDTHH:MM:SS"},
        {{"--clock", "2024-02-30T09:00:00"}, "--clock: no such date and time: 2024-02-30T09:00:00"},
        {{"--clock", "2023-02-29T09:00:00"}, "--clock: no such date and time: 2023-02-29T09:00:00"},
        {{"--clock", "2024-13-01T09:00:00"}, "--clock: no such date and time: 2024-13-01T09:00:00"},
        {{"--clock", "2024-01-01T24:00:00"}, "--clock: no such date and time: 2024-01-01T24:00:00"},
        {{"--clock", "2024-01-01T09:61:00"}, "--clock: no such date and time: 2024-01-01T09:61:00"},
        {{"--clock", "2024-01-01T09:00:60"}, "--clock: no such date and time: 2024-01-01T09:00:60"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "a.script"}, "--script needs --headless"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ParsedOptions parsed = parse(c.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

// Qt's application takes these for itself, with one dash or two; none may be one of ours.
TEST(Options, NoneIsOneOfQtsOwn) {
    const char* qtOptions[] = {"platform",
                               "platformpluginpath",
                               "platformtheme",
                               "plugin",
                               "qwindowgeometry",
                               "qwindowtitle",
                               "qwindowicon",
                               "reverse",
                               "session",
                               "display",
                               "name",
                               "geometry",
                               "title",
                               "icon",
                               "qmljsdebugger",
                               "nograb",
                               "dograb",
                               "style",
                               "stylesheet"};
    for (const char* name : qtOptions) {
        for (const QString& dashes : {QString("-"), QString("--")}) {
            const QString option = dashes + name;
            SCOPED_TRACE(option.toStdString());
            // The extra "x" stands where a value would. The parser must stop at the option itself
            // and repeat it with the dashes as typed, so -style and --style give different texts.
            // If an option of ours took one of these names, the error would change and this test
            // would fail.
            const ParsedOptions parsed = parse({option, "x"});
            EXPECT_EQ(parsed.error, "unknown option: " + option);
        }
    }
}

}  // namespace
}  // namespace sw
