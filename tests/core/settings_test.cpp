#include "core/settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include "core/jsonvalues.h"
#include "core/keptaside.h"
#include "core/loadsave.h"
#include "core/state.h"
#include "corefixture.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // A start of the app over the same data directory.
    SettingsLoadResult load(std::string_view localeId, const std::string& stamp) {
        core.state = AppState{};
        return loadSettings(core.ctx, localeId, stamp);
    }
    std::string read(const std::string& name) const {
        return corefx::readText(core.dir.file(name));
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(core.dir.file(name)) << text;
    }
    corefx::CoreHarness core;
    AppState& state = core.state;
    const LoadSave& store = core.storage;
    const fs::path dir = core.dir.path();
};

TEST(LocaleLanguage, MapsLocaleIdentifiers) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"fr_FR", 4},      {"de_DE", 5},       {"nl_NL", 3},  {"it_IT", 6}, {"ja_JP", 7},
        {"ko_KR", 8},      {"pl_PL", 9},       {"es_ES", 10}, {"en_GB", 2}, {"pt_PT", 2},
        {"", 2},           {"x", 2},           {"zh_CN", 11}, {"zh", 11},   {"zh_Hans_CN", 11},
        {"zh_SG", 11},     {"zh_TW", 1},       {"zh-HK", 1},  {"zh_MO", 1}, {"zh_Hant", 1},
        {"zh-Hant-SG", 1}, {"zh_TW.UTF-8", 1}, {"ZH_tw", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(languageFromLocale(c.locale), c.language);
    }
}

TEST_F(SettingsTest, FirstStartCreatesACompleteDocument) {
    const auto result = load("fr_FR", "20260302100000");
    EXPECT_TRUE(result.created);
    EXPECT_TRUE(result.setAsidePath.empty());
    const auto saved = nlohmann::json::parse(read("qwerty"));
    EXPECT_EQ(saved, state.decoded);
    EXPECT_EQ(saved["_language"], 4);
    EXPECT_EQ(saved["circum"], 2096);
    EXPECT_EQ(saved["cirIndex"], 1) << "kept apart from circum on purpose";
    EXPECT_EQ(saved["height"], 175);
    EXPECT_EQ(saved["weight"], 60);
    EXPECT_EQ(saved["firstOpen"], 1);
    EXPECT_EQ(saved["FTP"], 0);
    EXPECT_TRUE(saved["myRecord"].is_array());
    EXPECT_EQ(saved.size(), 15u);
}

TEST_F(SettingsTest, OlderDocumentKeepsItsRidesAndGainsOnlyMissingFields) {
    std::ifstream in(std::string(SW_TEST_DATA) + "/qwerty-old.json");
    std::stringstream old;
    old << in.rdbuf();
    write("qwerty", old.str());
    const auto result = load("de_DE", "x");
    EXPECT_FALSE(result.created);
    auto before = nlohmann::json::parse(old.str());
    const auto after = nlohmann::json::parse(read("qwerty"));
    for (const char* added : {"circum", "switchKG", "_language"}) {
        SCOPED_TRACE(added);
        EXPECT_FALSE(before.contains(added));
        ASSERT_TRUE(after.contains(added));
    }
    EXPECT_EQ(after["_language"], 5);
    EXPECT_EQ(after["cirIndex"], 7);
    EXPECT_EQ(after["myRecord"], before["myRecord"]);
    before["circum"] = 2096;
    before["switchKG"] = 1;
    before["_language"] = 5;
    EXPECT_EQ(after, before);
}

TEST_F(SettingsTest, UnreadableDocumentIsSetAsideNeverOverwritten) {
    // Valid JSON nested far deeper than the app writes would overflow the stack of
    // everything that walks it; it lacks fields, so the first save would meet it at once.
    const auto nested = [](int depth) {
        return "{\"myRecord\":[]," + std::string("\"x\":") + std::string(depth, '[') +
               std::string(depth, ']') + "}";
    };
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {{"truncated", "{\"myRecord\":[{\"date\":\"2025"},
                 {"not an object", "[1,2]"},
                 {"binary", "\x01\x02\xff"},
                 {"nested 100000 deep", nested(100000)},
                 {"nested 513 deep", nested(512)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("qwerty", c.contents);
        const auto result = load("en_US", "20260302100000");
        EXPECT_TRUE(result.created);
        ASSERT_FALSE(result.setAsidePath.empty());
        std::ifstream aside(result.setAsidePath);
        std::stringstream kept;
        kept << aside.rdbuf();
        EXPECT_EQ(kept.str(), c.contents);
        EXPECT_EQ(nlohmann::json::parse(read("qwerty")), state.decoded);
    }
    // Five set-aside copies from one second: none replaced another.
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        copies += name.starts_with("qwerty.unreadable-") && !name.ends_with(".notice");
    }
    EXPECT_EQ(copies, 5);
}

TEST_F(SettingsTest, AFileThatIsNoDocumentIsKeptAsideUnread) {
    // Each would hang or exhaust the start if it were opened and read whole: a FIFO blocks
    // the open, /dev/zero never ends, a sparse file past the bound takes a gigabyte.
    const fs::path qwerty = dir / "qwerty";
    const struct {
        const char* name;
        std::function<void()> make;
        fs::file_type kept;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(qwerty.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", qwerty); },
         fs::file_type::symlink},
        {"past the size bound",
         [&] {
             std::ofstream(qwerty) << "{}";
             fs::resize_file(qwerty, kMaxDocumentBytes + 1);
         },
         fs::file_type::regular},
        // Zeros from the third byte on: not read past the first piece.
        {"a sparse file at the size bound",
         [&] {
             std::ofstream(qwerty) << "{}";
             fs::resize_file(qwerty, kMaxDocumentBytes);
         },
         fs::file_type::regular},
        {"a link loop", [&] { fs::create_symlink("qwerty", qwerty); }, fs::file_type::symlink},
        {"a link to nowhere", [&] { fs::create_symlink("gone", qwerty); }, fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(qwerty);
        c.make();
        const auto result = load("en_US", "20260302100000");
        EXPECT_TRUE(result.created);
        ASSERT_FALSE(result.setAsidePath.empty());
        EXPECT_EQ(fs::symlink_status(result.setAsidePath).type(), c.kept);
        EXPECT_EQ(noticesOwed(dir, "qwerty", result.setAsidePath),
                  std::vector<std::string>{result.setAsidePath})
            << "the rider is told";
        confirmNotice(result.setAsidePath);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(qwerty)));
        EXPECT_EQ(nlohmann::json::parse(read("qwerty")), state.decoded);
        fs::remove(result.setAsidePath);
    }
}

// The temporaries that saves stopped by a kill leave: a start removes the app's own that are
// over a minute old, before it saves, and nothing else.
TEST_F(SettingsTest, AStartRemovesOnlyTheAppsOwnStaleTemporaries) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"qwerty.saving", true, true},
        {"QAQ.saving", true, true},
        {"20260302100000.fit.saving", true, true},
        {"20260302100000.tcx.saving", true, true},
        {"20260302100001.fit.saving", false, false},  // another run may be writing it
        {"20260302100000.csv.saving", true, true},
        {"20260302100000.ridestate.saving", true, true},
        // A running ride's state file itself stays, however old.
        {"20260302100003.ridestate", true, false},
        {"notes.saving", true, false},
        {".fit.saving", true, false},
        {"qwerty.saving.txt", true, false},
    };
    for (const auto& c : cases) {
        write(c.name, "{\"half");
        if (c.old) fs::last_write_time(dir / c.name, old);
    }
    // Not a regular file: left alone.
    fs::create_directory(dir / "20260302100002.fit.saving");
    fs::create_symlink("notes.saving", dir / "20260302100002.tcx.saving");
    load("en_US", "20260302100000");
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / "20260302100002.fit.saving"));
    EXPECT_TRUE(fs::is_symlink(dir / "20260302100002.tcx.saving"));
    EXPECT_FALSE(fs::exists(dir / "qwerty.saving")) << "and the first save left none";
}

TEST_F(SettingsTest, TheKeptAsideNoticeIsOwedUntilConfirmed) {
    write("qwerty", "{\"myRecord\":[{\"date\":");
    const std::string kept = load("en_US", "20260302100000").setAsidePath;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(noticesOwed(dir, "qwerty", kept), std::vector<std::string>{kept});
    // The app stopped before OK: the next start, with a good document, owes it still.
    const auto next = load("en_US", "20260302110000");
    ASSERT_TRUE(next.setAsidePath.empty());
    EXPECT_EQ(noticesOwed(dir, "qwerty", ""), std::vector<std::string>{kept});
    EXPECT_EQ(read("qwerty").find("unreadable"), std::string::npos) << "no mark in the document";

    confirmNotice(kept);
    EXPECT_TRUE(noticesOwed(dir, "qwerty", "").empty());
    EXPECT_EQ(read(fs::path(kept).filename().string()), "{\"myRecord\":[{\"date\":");
    // A copy made while another notice is owed: both are told, oldest first.
    markNoticeOwed(kept);
    write("qwerty", "[]");
    const std::string later = load("en_US", "20260303100000").setAsidePath;
    EXPECT_EQ(noticesOwed(dir, "qwerty", later), (std::vector<std::string>{kept, later}));
}

TEST_F(SettingsTest, AnUnreadableDocumentThatCannotBeKeptAsideIsNeverReplaced) {
    write("qwerty", "{\"myRecord\":[{\"date\":");
    // A stamp naming a folder that does not exist: neither a move nor a copy can succeed.
    const auto result = load("en_US", "no/such/folder");
    EXPECT_TRUE(result.setAsidePath.empty());
    EXPECT_TRUE(state.settingsLocked);
    EXPECT_FALSE(saveSettings(core.ctx));
    EXPECT_EQ(read("qwerty"), "{\"myRecord\":[{\"date\":");
    EXPECT_TRUE(core.effects.alerts.empty()) << "a save held back on purpose is no failure";
}

TEST_F(SettingsTest, AFailedSaveTellsTheRiderOnceARunAndLaterSavesKeepTrying) {
    // A directory where the temporary file goes: no save can succeed, even as root.
    const fs::path blocker = dir / "qwerty.saving";
    fs::create_directory(blocker);
    // A first start saves the new document and each added field: all fail, one alert.
    load("en_US", "x");
    EXPECT_EQ(state.decoded.size(), 15u) << "the app goes on with the document in memory";
    ASSERT_EQ(core.effects.alerts.size(), 1u);
    const corefx::ShownAlert& alert = core.effects.alerts[0];
    EXPECT_EQ(alert.title, "Message");
    EXPECT_EQ(alert.text, "Rides can't be saved: the data folder can't be written.");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(saveSettings(core.ctx));
    EXPECT_FALSE(fs::exists(dir / "qwerty"));

    // Once the folder can be written again, the next save stores every change, silently.
    fs::remove(blocker);
    state.decoded["name"] = "Ann";
    EXPECT_TRUE(saveSettings(core.ctx));
    EXPECT_EQ(nlohmann::json::parse(read("qwerty")), state.decoded);

    // Failing again later in the run is not told twice.
    fs::create_directory(blocker);
    state.decoded["name"] = "Bo";
    EXPECT_FALSE(saveSettings(core.ctx));
    EXPECT_EQ(core.effects.alerts.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(read("qwerty"))["name"], "Ann");
}

TEST_F(SettingsTest, SaveReplacesAtomicallyAndFailsWithoutHarm) {
    ASSERT_TRUE(store.saveTable({{"a", 1}}, "qwerty"));
    ASSERT_TRUE(store.saveTable({{"a", 2}}, "qwerty"));
    EXPECT_EQ(store.loadTable("qwerty"), nlohmann::json({{"a", 2}}));
    EXPECT_FALSE(fs::exists(dir / "qwerty.saving"));
    // A directory where the file should be cannot be replaced: false, the old one stays.
    fs::create_directories(dir / "blocked");
    EXPECT_FALSE(store.saveTable({{"a", 3}}, "blocked"));
    EXPECT_TRUE(fs::is_directory(dir / "blocked"));
    EXPECT_FALSE(LoadSave({"/nonexistent/x", "", ""}).saveTable({{"a", 1}}, "qwerty"));
    EXPECT_EQ(store.loadTable("missing"), std::nullopt);
}

TEST_F(SettingsTest, InvalidLocationsRaiseTheirMessages) {
    const auto bad = static_cast<Location>(7);
    try {
        store.saveTable({}, "qwerty", bad);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Attempted to save a table to an invalid location");
    }
    try {
        store.loadTable("qwerty", bad);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Attempted to load a table from an invalid location");
    }
}

TEST(SettingReaders, HeightAndWeightReadAsNumbersWhateverTheirForm) {
    const nlohmann::json doc = {{"n", 72}, {"t", "72"}, {"e", ""}, {"x", "abc"}, {"o", {1}}};
    EXPECT_EQ(memberNumber(doc, "n"), 72);
    EXPECT_EQ(memberNumber(doc, "t"), 72);
    for (const char* zero : {"e", "x", "o", "missing"}) EXPECT_EQ(memberNumber(doc, zero), 0);
    EXPECT_TRUE(settingList(doc, "n").empty());
}

}  // namespace
}  // namespace sw
