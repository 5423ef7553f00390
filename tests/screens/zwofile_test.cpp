/*
 * Checks the parser that turns the text of a zwo file into a workout plan or a refusal. Small
 * helpers build the surrounding document and the expected steps, so that a case shows only the
 * elements it is about. The tests cover the steps made from each element, the times of the cues
 * and the plan's name, and then the inputs that must give a particular refusal.
 */
#include "screens/zwofile.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

using Steps = std::vector<WorkoutStep>;

// Wraps workout elements in an otherwise complete file. Passing an empty name leaves the name
// element out, which makes the parser fall back on the name given to it.
std::string zwo(const std::string& workout, const std::string& name = "<name>Tempo</name>") {
    return "<?xml version=\"1.0\"?>\n<workout_file>\n  <author>Coach</author>\n  " + name +
           "\n  <sportType>bike</sportType>\n  <workout>\n" + workout +
           "  </workout>\n</workout_file>\n";
}

// Shares are fractions of FTP, so 0.88 is 88 %. Equal from and to make a steady step, and a
// cadence of 0 is expected where the file gives none.
WorkoutStep share(int seconds, double from, double to, int cadence = 0) {
    return {seconds, TargetKind::FtpShare, from, to, cadence};
}

// Each case lists the steps in the order they are ridden. A low and high of 0.6 and 0.8 on a
// steady state give 0.7, two repeats of an interval give four steps, and a duration of 20.4 s
// becomes 20 whole seconds.
TEST(ZwoFile, ReadsEachElement) {
    struct Case {
        const char* what;
        std::string workout;
        Steps steps;
    } cases[] = {
        {"warm-up, ramp and cool-down as written, no swap",
         R"(<Warmup Duration="600" PowerLow="0.25" PowerHigh="0.75"/>
            <Ramp Duration="120" PowerLow="1.0" PowerHigh="0.8"/>
            <Cooldown Duration="300" PowerLow="0.3" PowerHigh="0.6"/>)",
         {share(600, 0.25, 0.75), share(120, 1.0, 0.8), share(300, 0.3, 0.6)}},
        {"steady state by Power, or the middle of its low and high",
         R"(<SteadyState Duration="300" Power="0.88" Cadence="95"/>
            <SteadyState Duration="60" PowerLow="0.6" PowerHigh="0.8"/>)",
         {share(300, 0.88, 0.88, 95), share(60, 0.7, 0.7)}},
        {"intervals: Repeat times on and off, with the resting cadence",
         R"(<IntervalsT Repeat="2" OnDuration="30" OffDuration="90" OnPower="1.2"
                        OffPower="0.5" Cadence="100" CadenceResting="80"/>)",
         {share(30, 1.2, 1.2, 100), share(90, 0.5, 0.5, 80), share(30, 1.2, 1.2, 100),
          share(90, 0.5, 0.5, 80)}},
        {"free ride and max effort are free; unknown elements are passed by",
         R"(<FreeRide Duration="600"/><Unknown Duration="5"/><MaxEffort Duration="20.4"/>)",
         {{600, TargetKind::Free, 0, 0, 0}, {20, TargetKind::Free, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // The fallback name "file" must not win here, because the wrapped document has a name of
        // its own.
        const auto read = parseZwoFile(zwo(c.workout), "file");
        const auto* plan = std::get_if<WorkoutPlan>(&read);
        // Stops before the pointer is used, since it is null when the parser refused the text.
        ASSERT_TRUE(plan) << c.what;
        EXPECT_EQ(plan->steps, c.steps) << c.what;
        EXPECT_EQ(plan->name, "Tempo");
    }
}

TEST(ZwoFile, CuesAreTimedFromTheirElementsStart) {
    const auto read = parseZwoFile(zwo(R"(<Warmup Duration="300" PowerLow="0.4" PowerHigh="0.7">
                 <textevent timeoffset="10" message="Easy &amp; steady"/>
               </Warmup>
               <IntervalsT Repeat="3" OnDuration="60" OffDuration="60" OnPower="1" OffPower="0.5">
                 <textevent timeoffset="200" message="Third one"/>
               </IntervalsT>)",
                                       ""),
                                   "my-file");
    const auto& plan = std::get<WorkoutPlan>(read);
    EXPECT_EQ(plan.name, "my-file");  // no name element: the file's
    // The cues are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(plan.cues.size(), 2u);
    EXPECT_EQ(plan.cues[0], (WorkoutCue{10, "Easy & steady"}));
    // The intervals start after the 300 s warm-up, so an offset of 200 s lands at 500 s of the
    // whole workout. The offset counts from the start of the element, not from a single repeat.
    EXPECT_EQ(plan.cues[1], (WorkoutCue{500, "Third one"}));
    // 300 s of warm-up and 3 × (60 + 60) s of intervals.
    EXPECT_EQ(totalSeconds(plan), 660);
}

// Each input must give its own refusal, not just any. A blank file is empty rather than malformed,
// and 86401 s is one second more than a day. The cut at 120 bytes falls inside the opening workout
// tag. A billion repeats would mean two billion steps, too many to build before counting them. In
// the last case 8000 and 2002 steps add up to 10002, so the count has to run across elements.
TEST(ZwoFile, RefusesWhatIsNoPlan) {
    struct Case {
        const char* what;
        // The whole file here, not only the workout's elements, so that a case can also break the
        // surrounding document.
        std::string bytes;
        PlanRefusal refusal;
    } cases[] = {
        {"not XML", "Warmup 600 0.25 0.75", PlanRefusal::Malformed},
        {"cut short", zwo("<SteadyState Duration=\"60\" Power=\"0.5\"/>").substr(0, 120),
         PlanRefusal::Malformed},
        {"another root", "<workout><SteadyState Duration=\"60\" Power=\"0.5\"/></workout>",
         PlanRefusal::Malformed},
        {"no workout element", "<workout_file><name>x</name></workout_file>",
         PlanRefusal::Malformed},
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<workout_file><name>&x;</name><workout><FreeRide Duration=\"60\"/></workout>"
         "</workout_file>",
         PlanRefusal::Malformed},
        {"an attribute that is no number", zwo("<SteadyState Duration=\"ten\" Power=\"0.5\"/>"),
         PlanRefusal::Malformed},
        {"a missing power", zwo("<Ramp Duration=\"60\" PowerLow=\"0.5\"/>"),
         PlanRefusal::Malformed},
        {"no steps", zwo(""), PlanRefusal::Empty},
        {"an empty file", "\n", PlanRefusal::Empty},
        {"a step of 0 s", zwo("<SteadyState Duration=\"0\" Power=\"0.5\"/>"),
         PlanRefusal::StepLength},
        {"a step over a day", zwo("<FreeRide Duration=\"86401\"/>"), PlanRefusal::StepLength},
        {"a share over 3", zwo("<SteadyState Duration=\"60\" Power=\"3.5\"/>"), PlanRefusal::Share},
        {"a negative share", zwo("<Ramp Duration=\"60\" PowerLow=\"-0.1\" PowerHigh=\"1\"/>"),
         PlanRefusal::Share},
        {"too many repeats",
         zwo("<IntervalsT Repeat=\"1000000000\" OnDuration=\"1\" OffDuration=\"1\" "
             "OnPower=\"1\" OffPower=\"0.5\"/>"),
         PlanRefusal::TooManySteps},
        {"too many steps in all",
         zwo("<IntervalsT Repeat=\"4000\" OnDuration=\"1\" OffDuration=\"1\" OnPower=\"1\" "
             "OffPower=\"0.5\"/><IntervalsT Repeat=\"1001\" OnDuration=\"1\" "
             "OffDuration=\"1\" OnPower=\"1\" OffPower=\"0.5\"/>"),
         PlanRefusal::TooManySteps},
    };
    for (const Case& c : cases) {
        const auto read = parseZwoFile(c.bytes, "x");
        // Has to hold before the refusal is read, as std::get throws when the variant holds a
        // plan.
        ASSERT_TRUE(std::holds_alternative<PlanRefusal>(read)) << c.what;
        EXPECT_EQ(std::get<PlanRefusal>(read), c.refusal) << c.what;
    }
}

}  // namespace
}  // namespace sw
