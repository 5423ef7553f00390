#include "app/options.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

ParsedOptions parse(const QStringList& args) {
    return parseOptions(QStringList{"spokewise"} + args);
}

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
        ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
        EXPECT_EQ(parsed.options->os, c.os);
        EXPECT_EQ(parsed.options->help, c.help);
        EXPECT_EQ(parsed.options->version, c.version);
        EXPECT_EQ(parsed.options->headless, c.headless);
    }
}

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
        {{"--host", "ble"}, "--host takes sim or none"},
        {{"--size", "450"}, "--size takes WxH, for example 450x800"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--clock", "2026-03-02 10:00"}, "--clock takes YYYY-MM-DDTHH:MM:SS"},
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
            const ParsedOptions parsed = parse({option, "x"});
            EXPECT_EQ(parsed.error, "unknown option: " + option);
        }
    }
}

}  // namespace
}  // namespace sw
