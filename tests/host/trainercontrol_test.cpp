/*
 * Feeds hex-coded requests, level strings and spindown commands to a TrainerControl and checks
 * both the answer it returns and the load it holds afterwards. The load is the shared state: an
 * ERG target, a simulated road and a plain resistance level replace one another. The tests
 * therefore send requests in sequence and look at what the latest one left standing.
 */
#include "host/trainercontrol.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(TrainerControl, ControlPointRequests) {
    struct Case {
        std::string request;
        // Empty when the text is not whole hex bytes, as with an odd digit or a letter O; a
        // readable but refused request still gets a reply, which repeats its first byte after 80.
        std::optional<std::string> reply;
        std::optional<int> erg;
        // Wind comes first, in thousandths, then grade in hundredths, both low byte first: E803 is
        // 0x03E8 = 1000, or 1.0 m/s, and F401 is 0x01F4 = 500, or 5.0 %.
        double grade;
        double wind;
    };
    const Case cases[] = {
        {"05C800", "800501", 200, 0, 0},  // 200 W, low byte first
        {"052C01", "800501", 300, 0, 0},
        {"050000", "800501", std::nullopt, 0, 0},  // zero ends ERG
        {"0564", "800503", std::nullopt, 0, 0},    // too short
        {"11E803F4010000", "801101", std::nullopt, 5.0, 1.0},
        {"1118FC9CFF0000", "801101", std::nullopt, -1.0, -1.0},  // signed fields
        {"FF", "80FF02", std::nullopt, 0, 0},
        {"", std::nullopt, std::nullopt, 0, 0},
        {"05C8O0", std::nullopt, std::nullopt, 0, 0},  // a letter O
        {"05C80", std::nullopt, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // A new trainer for each row, so a refused request must show the untouched load: no ERG
        // target, zero grade and wind.
        TrainerControl t;
        EXPECT_EQ(t.controlPoint(c.request), c.reply);
        EXPECT_EQ(t.load().ergWatts, c.erg);
        EXPECT_DOUBLE_EQ(t.load().gradePercent, c.grade);
        EXPECT_DOUBLE_EQ(t.load().windMps, c.wind);
    }
}

TEST(TrainerControl, SimulationEndsErgAndLevelsAreClamped) {
    TrainerControl t;
    t.controlPoint("05C800");
    ASSERT_EQ(t.load().ergWatts, 200);
    EXPECT_FALSE(t.load().simulation);
    t.controlPoint("11000000000000");
    EXPECT_FALSE(t.load().ergWatts.has_value());
    EXPECT_TRUE(t.load().simulation) << "a flat road is still a simulated one";
    t.controlPoint("050000");
    EXPECT_FALSE(t.load().simulation) << "ERG's reset leaves the bare flywheel";

    EXPECT_EQ(t.setLevel("35"), 35);
    EXPECT_EQ(t.setLevel("150"), 100);
    EXPECT_EQ(t.setLevel("-4"), 0);
    EXPECT_EQ(t.setLevel("abc"), std::nullopt);
    // The unreadable level changes nothing, so the 0 that -4 was clamped to is still there.
    EXPECT_EQ(t.load().resistance, 0);
}

// A resistance level ends ERG and simulation, as a Fitness Machine's Set Target Resistance
// Level does: the trainer then rides its bare flywheel at that level.
TEST(TrainerControl, ResistanceLevelEndsErgAndSimulation) {
    // One start from ERG and one from simulation, so each mode is seen to end.
    for (const char* request : {"05C800", "11D90AF4010000"}) {
        SCOPED_TRACE(request);
        TrainerControl t;
        t.controlPoint(request);
        t.setLevel("0");
        EXPECT_FALSE(t.load().ergWatts.has_value());
        EXPECT_FALSE(t.load().simulation);
    }
}

TEST(TrainerControl, SpindownAnswersEachCoastWithTheLevelItRanAt) {
    struct Step {
        std::string command;
        // Comes back in tenths of a second, low byte first, after c2 and the level: 15.3 s is 153
        // = 0x0099, sent as 9900, and 30.0 s is 300 = 0x012C, sent as 2c01.
        double coastSeconds;
        SpindownAction action;
        std::optional<std::string> reply;
    };
    // The screen's sequence: the first run at level 0, the second at 30 (0x1E).
    const Step steps[] = {
        {"AB0101C20064", 0, SpindownAction::StartRun, std::nullopt},
        {"A800", 0, SpindownAction::None, std::nullopt},
        {"B2", 15.3, SpindownAction::EndCoast, "c2009900"},
        {"AB0401C20064", 0, SpindownAction::StartRun, std::nullopt},
        {"A81E", 0, SpindownAction::None, std::nullopt},
        {"B2", 30.0, SpindownAction::EndCoast, "c21e2c01"},
        {"C7", 0, SpindownAction::None, std::nullopt},
        {"B", 0, SpindownAction::None, std::nullopt},
    };
    TrainerControl t;
    // A 5 % grade and then 200 W, so the checks after the loop have something to find cleared.
    t.controlPoint("110000F4010000");
    t.controlPoint("05C800");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        const SpindownAnswer a = t.spindown(s.command, s.coastSeconds);
        EXPECT_EQ(a.action, s.action);
        EXPECT_EQ(a.reply, s.reply);
    }
    EXPECT_EQ(t.load().resistance, 30);
    EXPECT_FALSE(t.load().ergWatts.has_value()) << "a run is on the bare flywheel";
    EXPECT_FALSE(t.load().simulation);
    EXPECT_EQ(t.load().gradePercent, 0);
}

}  // namespace
}  // namespace sw
