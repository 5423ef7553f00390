/*
 * Feeds small course texts to parseErgFile and checks the plan or the refusal that comes back in
 * one variant. Accepted texts are compared by steps and name, cues by second and text, and refused
 * ones by their exact reason. The unit argument stands for what the file's ending suggests, and
 * "fallback" is the name expected when the text gives none.
 */
#include "core/ergfile.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

using Steps = std::vector<WorkoutStep>;

WorkoutStep watts(int seconds, double from, double to) {
    return {seconds, TargetKind::Watts, from, to, 0};
}
// The bounds are fractions, not percent: 50 in a file is expected here as 0.5.
WorkoutStep share(int seconds, double from, double to) {
    return {seconds, TargetKind::FtpShare, from, to, 0};
}

// Left open on purpose, so each case adds its own units line and end marker.
constexpr char kHeader[] = "[COURSE HEADER]\nVERSION = 2\nUNITS = ENGLISH\n";

// Steps lie between neighbouring points, with minutes turned into seconds. Points at 0, 5, 5 and
// 15 give 300 s and 600 s: the repeated minute is a jump in target, not a step of no length. With
// FTP=200, 100 and 300 W become 0.5 and 1.5.
TEST(ErgFile, ReadsEachFormAndQuirk) {
    struct Case {
        const char* what;
        std::string text;
        PointUnit unit;
        Steps steps;
        std::string name;
    } cases[] = {
        {"watts, linear between points, a repeated minute a step",
         std::string(kHeader) +
             "MINUTES WATTS\n[END COURSE HEADER]\n[COURSE DATA]\n0 100\n5 200\n5 250\n"
             "15 250\n[END COURSE DATA]\n",
         PointUnit::Watts, Steps{watts(300, 100, 200), watts(600, 250, 250)}, "fallback"},
        {"percent in .mrc",
         std::string(kHeader) +
             "MINUTES PERCENT\n[END COURSE HEADER]\n[COURSE DATA]\n0.00\t50\n2.50\t75\n",
         PointUnit::Percent, Steps{share(150, 0.5, 0.75)}, "fallback"},
        {"the header's FTP makes watts shares, and its description names the plan",
         std::string(kHeader) +
             "DESCRIPTION = Over-unders\nFTP=200\nMINUTES WATTS\n[END COURSE HEADER]\n"
             "[COURSE DATA]\n0 100\n1 300\n[END COURSE DATA]\n",
         PointUnit::Watts, Steps{share(60, 0.5, 1.5)}, "Over-unders"},
        {"the MINUTES line wins over the ending; CRLF, comments and blank lines",
         "[COURSE HEADER]\r\n; a comment\r\nMINUTES PERCENT\r\n[END COURSE HEADER]\r\n\r\n"
         "[COURSE DATA]\r\n0 60\r\n1 60\r\n[END COURSE DATA]\r\n",
         PointUnit::Watts, Steps{share(60, 0.6, 0.6)}, "fallback"},
        {"FTP=0 leaves the watts",
         "[COURSE HEADER]\nFTP = 0\n[END COURSE HEADER]\n[COURSE DATA]\n0 150\n0.5 150\n",
         PointUnit::Watts, Steps{watts(30, 150, 150)}, "fallback"},
    };
    for (const Case& c : cases) {
        const PlanOrRefusal read = parseErgFile(c.text, c.unit, "fallback");
        const auto* plan = std::get_if<WorkoutPlan>(&read);
        ASSERT_TRUE(plan) << c.what;
        EXPECT_EQ(plan->steps, c.steps) << c.what;
        EXPECT_EQ(plan->name, c.name) << c.what;
    }
}

// The later cue is written first, so the expected order shows sorting by second. Tab and space
// both separate, and the trailing 10 stays out of the text.
TEST(ErgFile, CuesComeAtTheirSecond) {
    const auto read = parseErgFile(
        "[COURSE DATA]\n0 100\n10 100\n[END COURSE DATA]\n[COURSE TEXT]\n"
        "120\tSpin up now\t10\n30 Settle in\n[END COURSE TEXT]\n",
        PointUnit::Watts, "x");
    const auto& plan = std::get<WorkoutPlan>(read);
    ASSERT_EQ(plan.cues.size(), 2u);
    EXPECT_EQ(plan.cues[0], (WorkoutCue{30, "Settle in"}));
    EXPECT_EQ(plan.cues[1], (WorkoutCue{120, "Spin up now"}));
}

// At the edges, 0.001 minutes is 0.06 s, which comes to 0 s, and 1441 minutes is 86460 s, one
// minute over a day.
TEST(ErgFile, RefusesWhatIsNoPlan) {
    std::string many = "[COURSE DATA]\n";
    // Runs to the limit plus one inclusive, since n points make n - 1 steps: one step too many.
    for (int i = 0; i <= static_cast<int>(kMaxPlanSteps) + 1; ++i)
        many += std::to_string(i) + " 100\n";
    struct Case {
        const char* what;
        std::string text;
        PlanRefusal refusal;
    } cases[] = {
        {"no data section", std::string(kHeader) + "[END COURSE HEADER]\n", PlanRefusal::Malformed},
        {"a point that is no number", "[COURSE DATA]\n0 100\nfive 200\n", PlanRefusal::Malformed},
        {"time going back", "[COURSE DATA]\n0 100\n5 100\n4 100\n", PlanRefusal::Malformed},
        {"an unknown section", "[COURSE STUFF]\n", PlanRefusal::Malformed},
        {"lines before any section", "0 100\n", PlanRefusal::Malformed},
        {"one point", "[COURSE DATA]\n0 100\n", PlanRefusal::Empty},
        {"a step of 0 s", "[COURSE DATA]\n0 100\n0.001 100\n", PlanRefusal::StepLength},
        {"a step over a day", "[COURSE DATA]\n0 100\n1441 100\n", PlanRefusal::StepLength},
        {"a share over 300 %", "[COURSE DATA]\n0 100\n1 301\n", PlanRefusal::Share},
        {"more than 10,000 steps", many, PlanRefusal::TooManySteps},
        {"an empty file", " \n\n", PlanRefusal::Empty},
    };
    for (const Case& c : cases) {
        // 301 is a share only when read as percent; the text has no header to say so.
        const PointUnit unit =
            c.refusal == PlanRefusal::Share ? PointUnit::Percent : PointUnit::Watts;
        const auto read = parseErgFile(c.text, unit, "x");
        ASSERT_TRUE(std::holds_alternative<PlanRefusal>(read)) << c.what;
        EXPECT_EQ(std::get<PlanRefusal>(read), c.refusal) << c.what;
    }
}

}  // namespace
}  // namespace sw
