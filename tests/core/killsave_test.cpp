// Children write the app's files in a loop and are killed at random moments: after every
// kill each file under its final name is whole, and the next start over them is clean. One
// child saves a large settings document; the other rides, stores and mails ride after ride
// (sample log, FIT, TCX, settings on the background writer, outbox message, QAQ). The suite
// runs a few dozen kills of each; SPOKEWISE_KILLS=N (`make kill-test`) runs N.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/fitencoder.h"
#include "core/jsonencoder.h"
#include "core/samplelog.h"
#include "core/samplelogreader.h"
#include "core/settings.h"
#include "corefixture.h"
#include "killchild.h"
#include "support/shortride.h"
#include "tools/bigdocument.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using killfx::Child;
using killfx::Clock;
using killfx::killsAimed;
using killfx::timeLimit;

const char* const kBase = SW_TEST_DATA "/qwerty-old.json";

TEST(KillDuringSave, QwertyIsAlwaysTheOldOrTheNewDocumentWhole) {
    corefx::CoreHarness h;
    const std::string base = corefx::readText(kBase);
    const nlohmann::json docs[] = {test::bigDocument(nlohmann::json::parse(base), "A"),
                                   test::bigDocument(nlohmann::json::parse(base), "B")};
    const std::string texts[] = {encodeJson(docs[0]), encodeJson(docs[1])};

    // Kills spread over a few saves' time, from the child's first bytes on.
    const auto saveStart = Clock::now();
    ASSERT_TRUE(h.storage.saveTable(docs[0], "qwerty"));
    const auto saveTime = Clock::now() - saveStart;
    const unsigned seed = std::random_device{}();
    const double saveMs = std::chrono::duration<double, std::milli>(saveTime).count();
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", one save " << saveMs << " ms");
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delay(0, 3 * saveTime.count());

    const std::string qwerty = h.dir.file("qwerty");
    int kills = 0;
    int seen[2] = {0, 0};
    const auto start = Clock::now();
    const int aimed = killsAimed(60);
    while (kills < aimed && Clock::now() - start < timeLimit(aimed)) {
        Child child({SW_SAVE_LOOP, h.dir.path(), kBase});
        ASSERT_TRUE(child.ready());
        std::this_thread::sleep_for(Clock::duration(delay(random)));
        ASSERT_TRUE(child.kill()) << "the save loop stopped by itself";
        ++kills;
        SCOPED_TRACE(testing::Message() << "kill " << kills);

        const std::string text = corefx::readText(qwerty);
        const int held = text == texts[0] ? 0 : text == texts[1] ? 1 : -1;
        ASSERT_NE(held, -1) << "qwerty holds " << text.size() << " bytes of neither document";
        ++seen[held];
        h.state = AppState{};
        const SettingsLoadResult loaded = loadSettings(h.ctx, "en_US", "20260302100000");
        ASSERT_FALSE(loaded.created);
        ASSERT_TRUE(loaded.setAsidePath.empty());
        ASSERT_TRUE(h.effects.alerts.empty());
        ASSERT_EQ(h.state.decoded, docs[held]);
    }
    std::cout << kills << " kills over saves of " << texts[0].size() << " bytes (" << saveMs
              << " ms each): " << seen[0] << " held document A, " << seen[1] << " document B\n";
    EXPECT_GE(kills, aimed / 5);
    // Both documents held at some kill: the kills fell among the saves, not before them.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    // A save after the last kill finds the way clear, a half-written temporary file and all.
    EXPECT_TRUE(saveSettings(h.ctx));
    EXPECT_EQ(nlohmann::json::parse(corefx::readText(qwerty)), h.state.decoded);
    EXPECT_FALSE(fs::exists(qwerty + ".saving"));
}

// What makes each kind of file whole, by the end of its name; "" when it is.
struct WholeFile {
    const char* ending;
    std::string (*flaw)(const std::string& text);
};

std::string csvFlaw(const std::string& text) {
    const std::string header = std::string(kSampleLogHeader) + "\n";
    if (!text.starts_with(header)) return "no header";
    if (!text.ends_with("\n")) return "a line cut short";
    const auto lines = std::count(text.begin(), text.end(), '\n');
    if (static_cast<long>(parseSampleLog(text).size()) != lines - 1) return "a broken line";
    return "";
}

std::string fitFlaw(const std::string& text) {
    if (text.size() < 16) return "shorter than a header";
    std::uint32_t data = 0;
    std::memcpy(&data, text.data() + 4, sizeof data);
    if (text.size() != static_cast<unsigned char>(text[0]) + std::size_t{data} + 2)
        return "not the size its header gives";
    // The file's CRC at its end makes the CRC of the whole file 0.
    return fit::crc16(0, text) == 0 ? "" : "a wrong CRC";
}

std::string tcxFlaw(const std::string& text) {
    const std::string_view end = "</TrainingCenterDatabase>";
    const auto last = text.find_last_not_of("\r\n ");
    return text.starts_with("<?xml") && last != std::string::npos &&
                   std::string_view(text).substr(0, last + 1).ends_with(end)
               ? ""
               : "no closing element";
}

std::string emlFlaw(const std::string& text) {
    const std::string_view key = "boundary=\"";
    const auto at = text.find(key);
    if (at == std::string::npos) return "no boundary";
    const auto from = at + key.size();
    const std::string boundary = text.substr(from, text.find('"', from) - from);
    return text.ends_with("--" + boundary + "--\r\n") ? "" : "no closing boundary";
}

constexpr WholeFile kWholeFiles[] = {
    {".csv", csvFlaw},
    {".fit", fitFlaw},
    {".tcx", tcxFlaw},
    {".eml", emlFlaw},
    // A running ride's state file: its first line, the ride's start, is there whole.
    {".ridestate",
     [](const std::string& text) {
         const auto end = text.find('\n');
         return end != std::string::npos &&
                        nlohmann::json::parse(text.substr(0, end), nullptr, false).is_object()
                    ? std::string()
                    : "no first line";
     }},
    {"QAQ",
     [](const std::string& text) {
         return text == "QAQ1\nQAQ2\nQAQ3\n" ? std::string() : "not its three lines";
     }},
};

// Every file under its final name in `dir` and its outbox that is not whole, with its flaw.
std::vector<std::string> brokenFiles(const fs::path& dir, std::map<std::string, int>& seen) {
    std::vector<std::string> broken;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.ends_with(".saving") || name == "qwerty") continue;
        const auto kind =
            std::find_if(std::begin(kWholeFiles), std::end(kWholeFiles),
                         [&](const WholeFile& k) { return name.ends_with(k.ending); });
        if (kind == std::end(kWholeFiles)) {
            broken.push_back(name + ": not a file the app writes");
            continue;
        }
        ++seen[kind->ending];
        const std::string flaw = kind->flaw(corefx::readText(entry.path().string()));
        if (!flaw.empty()) broken.push_back(name + ": " + flaw);
    }
    return broken;
}

TEST(KillDuringRideEnd, EveryFileUnderItsFinalNameIsWhole) {
    corefx::CoreHarness h;
    // A ride takes some tens of milliseconds (more on a busy disk, with its flushes); the
    // kills fall anywhere in a few of them, the start included.
    const auto rideTime = [] {
        corefx::CoreHarness timed;
        timed.effects.wall = 1772445600;
        const auto rideStart = Clock::now();
        support::rideAndStore(timed, timed.effects, RideKind::PowerMeter, 300);
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - rideStart);
    }();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << ", one ride " << rideTime.count() << " us");
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delayUs(
        0, std::max<long long>(150000, 4 * rideTime.count()));

    const fs::path dir = h.dir.path();
    const int aimed = killsAimed(30);
    int kills = 0;
    std::map<std::string, int> seen;
    const auto start = Clock::now();
    while (kills < aimed && Clock::now() - start < timeLimit(aimed)) {
        // Each child's rides start a day after the last one's.
        Child child({SW_RIDE_END_LOOP, h.dir.path(), std::to_string(1772445600 + kills * 86400)});
        ASSERT_TRUE(child.ready());
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(child.kill()) << "the ride loop stopped by itself";
        ++kills;
        SCOPED_TRACE(testing::Message() << "kill " << kills);
        const std::vector<std::string> broken = brokenFiles(dir, seen);
        ASSERT_TRUE(broken.empty()) << testing::PrintToString(broken);
        h.state = AppState{};
        const SettingsLoadResult loaded = loadSettings(h.ctx, "en_US", "20260302100000");
        ASSERT_FALSE(loaded.created);
        ASSERT_TRUE(h.effects.alerts.empty());
    }
    std::cout << kills << " kills during ride ends; files checked:";
    for (const auto& [ending, count] : seen) std::cout << " " << count << " " << ending;
    std::cout << ", " << h.state.decoded.rides(RideKind::PowerMeter)->size() << " + "
              << h.state.decoded.rides(RideKind::Trainer)->size() << " rides stored\n";
    EXPECT_GE(kills, aimed / 5);
    // The kills fell among the rides: some were stored and mailed.
    EXPECT_GT(seen[".eml"], 0);
}

}  // namespace
}  // namespace sw
