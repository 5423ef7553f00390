/*
 * Plays the app's command strings and the trainer's answers and status reports into a
 * SpindownBridge and checks what comes out of each call: a request for the trainer, a reply for
 * the app, or neither. The bridge remembers the run between calls, so the order matters. A run
 * ends with a reply once both the trainer's success and the app's "B2" are in, whichever is first.
 */
#include "host/bluetooth/spindownbridge.h"

#include <gtest/gtest.h>

#include <variant>

namespace sw::ble {
namespace {

// The screen's two runs over a trainer whose spin-down succeeds each time, the success
// reported before one "B2" and after the other.
TEST(SpindownBridge, TwoRunsAnswerWithTheLevelOfEachRun) {
    SpindownBridge b;
    const SpindownStep start = b.command("AB0101C20064", true);
    ASSERT_TRUE(start.request);
    EXPECT_TRUE(std::holds_alternative<SpinDownControl>(*start.request));
    // The two hex digits after "A8" are the resistance level: 00 here, 1E in the second run. The
    // bridge keeps the level because the final reply repeats it.
    const SpindownStep level = b.command("A800", true);
    ASSERT_TRUE(level.request);
    EXPECT_EQ(std::get<SetTargetResistance>(*level.request).level, 0);
    // Accepting the start is not the end of the run, so nothing goes to the app yet.
    EXPECT_FALSE(b.response({0x13, FtmsResult::Success, std::nullopt}).reply);
    EXPECT_FALSE(b.command("B2", true).reply);  // the trainer has not finished yet
    // "B2" is already waiting, so the success itself releases the reply, with level 00 after "c2".
    EXPECT_EQ(b.status(SpinDownState::Success).reply, "c2000000");

    // The same bridge is used again: a waiting "B2" or a level left over from the first run would
    // spoil the second reply.
    EXPECT_TRUE(b.command("AB0401C20064", true).request);
    EXPECT_EQ(std::get<SetTargetResistance>(*b.command("A81E", true).request).level, 0x1E);
    EXPECT_FALSE(b.status(SpinDownState::StopPedaling).reply);
    // Now the success comes first and is held until "B2" asks for it.
    EXPECT_FALSE(b.status(SpinDownState::Success).reply);
    EXPECT_EQ(b.command("B2", true).reply, "c21e0000");
}

// In the Fitness Machine Service 0x80 marks a response, 0x13 is the spin-down request, and the
// last byte is the result: 02 for not supported, 05 for control not permitted. 0x14 is the
// spin-down status and 03 its error.
TEST(SpindownBridge, FailuresAnswerWithTheTrainersBytes) {
    const struct {
        const char* label;
        std::function<std::optional<std::string>(SpindownBridge&)> play;
        const char* want;
    } cases[] = {
        {"no spin-down control",
         [](SpindownBridge& b) { return b.command("AB0101C20064", false).reply; }, "801302"},
        {"start refused",
         [](SpindownBridge& b) {
             b.command("AB0101C20064", true);
             return b.response({0x13, FtmsResult::ControlNotPermitted, std::nullopt}).reply;
         },
         "801305"},
        {"spin-down error, then the coast ends",
         [](SpindownBridge& b) {
             b.command("AB0101C20064", true);
             // The error gives its reply on the later "B2", so this call's result is not looked
             // at.
             b.status(SpinDownState::Error);
             return b.command("B2", true).reply;
         },
         "1403"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SpindownBridge b;
        EXPECT_EQ(c.play(b), c.want);
    }
}

}  // namespace
}  // namespace sw::ble
