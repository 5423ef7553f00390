// A child saves a large settings document in a loop and is killed at random moments: after
// every kill "qwerty" holds the old or the new document whole, and the next start over it
// is clean.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/jsonencoder.h"
#include "core/settings.h"
#include "corefixture.h"
#include "tools/bigdocument.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 300;
// Bounds the run on a slow or sanitized build; fewer kills than this would prove little.
constexpr auto kTimeLimit = std::chrono::seconds(50);
constexpr int kFewestKills = 50;

const char* const kBase = SW_TEST_DATA "/qwerty-old.json";

// The save loop over `dir`, started and waited for until it says it is ready.
class SaveLoop {
public:
    explicit SaveLoop(const std::string& dir) {
        int out[2];
        if (::pipe(out) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(SW_SAVE_LOOP, SW_SAVE_LOOP, dir.c_str(), kBase, nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        pollfd ready{out[0], POLLIN, 0};
        char word[8];
        m_ready = ::poll(&ready, 1, 20000) == 1 && ::read(out[0], word, sizeof word) > 0;
        ::close(out[0]);
    }
    // Never left running, whatever stopped the test.
    ~SaveLoop() { kill(); }
    bool ready() const { return m_pid > 0 && m_ready; }
    // Kills it; true when it was still saving, not stopped by a failed save.
    bool kill() {
        if (m_pid <= 0) return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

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
    while (kills < kKills && Clock::now() - start < kTimeLimit) {
        SaveLoop child(h.dir.path());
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
    EXPECT_GE(kills, kFewestKills);
    // Both documents held at some kill: the kills fell among the saves, not before them.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    // A save after the last kill finds the way clear, a half-written temporary file and all.
    EXPECT_TRUE(saveSettings(h.ctx));
    EXPECT_EQ(nlohmann::json::parse(corefx::readText(qwerty)), h.state.decoded);
    EXPECT_FALSE(fs::exists(qwerty + ".saving"));
}

}  // namespace
}  // namespace sw
