/*
 * Wraps a host in a CommandLog and checks both sides of it: the lines in the file and what reaches
 * the wrapped host. A RecordingHost stands inside when the passed commands matter, a SimulatedHost
 * when results and events have to travel back out. The recorder's own behaviour is tested last,
 * since the first test leans on it.
 */
#include "host/commandlog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/recordinghost.h"
#include "hosttest.h"

namespace sw::test {
namespace {

using nlohmann::json;

// Opens the file anew on each call, so it sees what has reached the file and not what a writer
// still has in its buffer.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CommandLog, WritesEachCommandAsOneLineAsItIsCarried) {
    const auto dir = freshDirectory("log");
    RecordingHost inner;
    CommandLog log(inner, dir / "commands.jsonl");
    ASSERT_TRUE(log.ok());

    struct Case {
        std::string mode;
        std::optional<json> text;
        std::string line;
    };
    // A command without text has no "text" member at all, which differs from BLEClean's empty
    // string. Numbers, arrays and strings keep their JSON type, so "35" stays quoted, and text
    // beyond ASCII is written as it is, not as escapes.
    const Case cases[] = {
        {"BLEStop", std::nullopt, R"({"mode": "BLEStop"})"},
        {"BLEScan", json(5), R"({"mode": "BLEScan", "text": 5})"},
        {"modeSwitch", json(0), R"({"mode": "modeSwitch", "text": 0})"},
        {"language", json::array({"Message", "Uploading"}),
         R"({"mode": "language", "text": ["Message","Uploading"]})"},
        {"language", json::array({"訊息", "Übertragen"}),
         R"({"mode": "language", "text": ["訊息","Übertragen"]})"},
        {"PWM", json("35"), R"({"mode": "PWM", "text": "35"})"},
        {"BLEClean", json(""), R"({"mode": "BLEClean", "text": ""})"},
        {"mail", json("a\"b.csv"), R"({"mode": "mail", "text": "a\"b.csv"})"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // The null is the recorder's own answer, handed through by the log.
        EXPECT_TRUE(log.command(c.mode, c.text).is_null());
        expected.push_back(c.line);
        // On disk at once, not only when the log closes.
        EXPECT_EQ(linesOf(dir / "commands.jsonl"), expected) << c.mode;
    }
    ASSERT_EQ(inner.sent.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(inner.sent[i].mode, cases[i].mode);
        EXPECT_EQ(inner.sent[i].text, cases[i].text);
    }
    // Every line is a JSON object whose members give the command back.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const json line = json::parse(expected[i]);
        EXPECT_EQ(line["mode"], cases[i].mode);
        EXPECT_EQ(line.contains("text"), cases[i].text.has_value());
    }
}

TEST(CommandLog, ForwardsResultsAndEventsOfTheWrappedHost) {
    const auto dir = freshDirectory("log");
    Runtime runtime;
    SimulatedHost sim(runtime, 3, dir);
    CommandLog log(sim, dir / "commands.jsonl");
    std::vector<NativeEvent> events;
    // The sink is set on the log, not on the simulator, so events arrive here only if the log
    // passes the sink on.
    log.setEventSink([&](NativeEvent e) { events.push_back(std::move(e)); });

    // The text comes back as the command's return value, not as an event, which is why it is
    // missing from the three events below.
    EXPECT_EQ(log.command("allback", json("echo")), json("echo"));
    sim.start();
    log.command("app_ver", json(""));
    log.command("BLEScan", json(5));
    // The simulator works on the runtime's clock, so its delayed answers come when that clock is
    // moved, without any real waiting.
    runtime.advance(1100);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].mode, "zipName");
    EXPECT_EQ(events[1].mode, "app_ver");
    EXPECT_EQ(events[2].mode, "BLE_table");
    // The three lines are "allback", "app_ver" and "BLEScan"; start() and the posted events leave
    // no line.
    EXPECT_EQ(linesOf(dir / "commands.jsonl").size(), 3u);
}

// An event sink is set and must stay silent, even for BLEScan, which the simulator does answer
// with an event.
TEST(RecordingHost, RecordsCommandsAndAnswersNothing) {
    RecordingHost host;
    int events = 0;
    host.setEventSink([&](NativeEvent) { ++events; });
    EXPECT_TRUE(host.command("BLEScan", json(5)).is_null());
    EXPECT_TRUE(host.command("BLEStop", std::nullopt).is_null());
    EXPECT_TRUE(host.command("BLEList", std::nullopt).is_null());
    EXPECT_EQ(host.sent,
              (std::vector<HostCommand>{
                  {"BLEScan", json(5)}, {"BLEStop", std::nullopt}, {"BLEList", std::nullopt}}));
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace sw::test
