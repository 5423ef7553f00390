/*
 * Checks that run() calls listeners in the order they were added, pass after pass, and copes with
 * the list changing under it. A listener added during a pass waits for the next one, while a
 * removed one is skipped at once, even later in the same pass.
 */
#include "runtime/framelisteners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

TEST(FrameListeners, RunInRegistrationOrder) {
    FrameListeners frames;
    std::string log;
    for (char c : std::string("abc")) frames.add([&log, c] { log += c; });
    frames.run();
    frames.run();
    EXPECT_EQ(log, "abcabc");
    EXPECT_EQ(frames.count(), 3u);
}

TEST(FrameListeners, AddAndRemoveDuringARun) {
    FrameListeners frames;
    std::vector<std::string> log;
    ListenerId self = 0;
    ListenerId victim = 0;
    ListenerId added = 0;
    frames.add([&] {
        log.push_back("adder");
        // Zero stands for "not added yet" and keeps later passes from adding another.
        if (!added) added = frames.add([&] { log.push_back("added"); });
    });
    // The lambda captures self by reference, because the id is known only once add() has returned.
    self = frames.add([&] {
        log.push_back("self");
        frames.remove(self);
        frames.remove(victim);  // later in this same pass
    });
    victim = frames.add([&] { log.push_back("victim"); });
    frames.add([&] { log.push_back("last"); });

    frames.run();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "self", "last"}));
    // Four registered, one added, two removed.
    EXPECT_EQ(frames.count(), 3u);
    log.clear();
    frames.run();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "last", "added"}));
}

TEST(FrameListeners, StatefulListenerKeepsItsState) {
    // A listener carrying its own state must run in place, not as a copy.
    FrameListeners frames;
    std::vector<int> seen;
    frames.add([&seen, n = 0]() mutable { seen.push_back(++n); });
    for (int i = 0; i < 3; ++i) frames.run();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace sw
