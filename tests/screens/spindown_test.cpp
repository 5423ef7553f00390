/*
 * Takes the spin-down screen through its statuses 0 to 6 with speeds, host events and button
 * calls, and checks titles, sent commands and the ways out. The helpers write the live speed or
 * deliver an event, and the commands are read back from what the host recorded. Leaving for "info"
 * removes the screen, so a table case that opens it again starts from status 0.
 */
#include "screens/spindown.h"

#include <string>
#include <vector>

#include "screenfixture.h"

namespace sw::test {
namespace {

class SpindownTest : public ScreenFixture {
protected:
    // The device information screen, to which the spin-down returns, as a stand-in.
    SpindownTest() {
        rt.scenes().registerScene("info", [] { return std::make_unique<Scene>(); });
    }

    // The pointer is good only until the scene is left; after that the screen no longer exists and
    // has to be opened again.
    Spindown* open() {
        go("spindown");
        return scene<Spindown>("spindown");
    }
    // The trainer speed for a few frames.
    void speed(double kmh) {
        state.liveSpeed = kmh;
        wait(50);
    }
    // The spin-down commands sent since the last call.
    std::vector<std::string> sentSteps() {
        std::vector<std::string> out;
        // Commands of other modes are skipped here, but the clear below drops them as well.
        for (const HostCommand& c : host.sent)
            if (c.mode == "spindown") out.push_back(c.text->get<std::string>());
        host.sent.clear();
        return out;
    }
    // Brings the procedure to `status` the way a rider and the trainer would.
    void driveTo(Spindown& s, int status) {
        // Entry i leads from status i to i + 1, so the screen must be freshly opened at 0:
        // driveTo(s, 3) calls start, then runs 46 and 9 km/h. Six entries allow a status of 6 at
        // most.
        const std::function<void()> steps[] = {
            [&] { s.start(); }, [&] { speed(46); },
            [&] { speed(9); },  [&] { event("spindown", "c2000a01"); },
            [&] { speed(46); }, [&] { speed(9); },
        };
        for (int i = 0; i < status; ++i) steps[i]();
        // ASSERT_EQ needs a function that returns void, and on failure it ends only this helper,
        // not the test that called it.
        ASSERT_EQ(s.status(), status);
        // Drops the commands sent on the way, so the next sentSteps() holds only what the test
        // itself causes.
        host.sent.clear();
    }
};

TEST_F(SpindownTest, TwoRunsWalkThroughTheirTitlesAndCommands) {
    Spindown* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(state.inSpindown, 1);
    EXPECT_EQ(s->header(), "Brennaloft Spindown");
    EXPECT_EQ(s->targetSpeedLine(), "Target Speed : 45.0 kph");
    // The order of the rows matters: each acts on the status the row before it reached, and its
    // sent list covers only the commands since that row. In the first run "A800" goes out with
    // Start, while in the second "A81E" waits until the speed has passed 45. The last answer
    // changes the title but leaves the status at 6.
    const struct {
        const char* what;
        std::function<void()> act;
        int status;
        const char* title;
        std::vector<std::string> sent;
    } steps[] = {
        {"built", [] {}, 0, "Spindown", {}},
        {"Start",
         [&] { s->start(); },
         1,
         "Please speed up over than 45Kph",
         {"AB0101C20064", "A800"}},
        {"46 km/h", [&] { speed(46); }, 2, "Stop pedaling", {}},
        {"9 km/h", [&] { speed(9); }, 3, "Stop pedaling", {"B2"}},
        {"first answer",
         [&] { event("spindown", "c2000a01"); },
         4,
         "Please speed up over than 45Kph",
         {"AB0401C20064"}},
        {"46 km/h again", [&] { speed(46); }, 5, "Stop pedaling", {"A81E"}},
        {"9 km/h again", [&] { speed(9); }, 6, "Stop pedaling", {"B2"}},
        {"result", [&] { event("spindown", "c21e3a01"); }, 6, "Successfully", {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(s->status(), step.status);
        EXPECT_EQ(s->statusTitle(), step.title);
        EXPECT_EQ(sentSteps(), step.sent);
    }
}

// Both thresholds are strict, and the speed that moves a status must be the live one.
TEST_F(SpindownTest, SpeedMovesAStatusOnlyStrictlyPastItsThreshold) {
    // At status 1, 45 changes nothing and 45.01 moves on; at status 2, 10 changes nothing and 9.99
    // moves on. Status 3 stays even at standstill because it waits for the trainer's answer, and
    // status 0 stays at 50 because nothing was started.
    const struct {
        int status;
        double kmh;
        int after;
    } cases[] = {{1, 45, 1}, {1, 45.01, 2}, {2, 10, 2}, {2, 9.99, 3}, {2, 46, 2}, {3, 0, 3},
                 {4, 45, 4}, {4, 46, 5},    {5, 10, 5}, {5, 0, 6},    {0, 50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " at " + std::to_string(c.kmh));
        Spindown* s = open();
        driveTo(*s, c.status);
        speed(c.kmh);
        EXPECT_EQ(s->status(), c.after);
        go("info");
    }
}

// Only the first four characters count, exactly; an answer that fits no rule shows
// "Fail(…)" and moves nothing.
TEST_F(SpindownTest, AnswersMoveByTheirFirstFourCharacters) {
    // "c200" leads on from 3 and also completes at 6, while "c21e" is accepted at 6 but fails at
    // 3. Capital "C200" fails, as case counts. A failure title shows the whole answer, not just
    // the four characters that were compared, and an empty or shorter one fails too.
    const struct {
        int status;
        const char* answer;
        int after;
        const char* title;
        std::vector<std::string> sent;
    } cases[] = {
        {6, "c21e0b02", 6, "Successfully", {}},
        {6, "c200", 6, "Successfully", {}},
        {3, "c200ff", 4, "Please speed up over than 45Kph", {"AB0401C20064"}},
        // No run is going on: a late answer starts nothing and is no failure.
        {0, "c200", 0, "Spindown", {}},
        {0, "C200", 0, "Spindown", {}},
        {3, "C200", 3, "Fail(C200)", {}},
        {3, "c21e0b02", 3, "Fail(c21e0b02)", {}},
        {2, "", 2, "Fail()", {}},
        {6, "c2", 6, "Fail(c2)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.answer);
        Spindown* s = open();
        driveTo(*s, c.status);
        event("spindown", c.answer);
        EXPECT_EQ(s->status(), c.after);
        EXPECT_EQ(s->statusTitle(), c.title);
        EXPECT_EQ(sentSteps(), c.sent);
        go("info");
    }
}

TEST_F(SpindownTest, StartActsOnlyOnce) {
    Spindown* s = open();
    s->start();
    // Discards the commands of the first start, so the empty list below shows that the calls at
    // status 1 and status 2 sent nothing. The final status of 2 shows that neither of them began
    // the procedure anew.
    sentSteps();
    s->start();
    speed(46);
    s->start();
    EXPECT_EQ(sentSteps(), std::vector<std::string>{});
    EXPECT_EQ(s->status(), 2);
}

// Back and Done leave at once before and after the runs; during them they ask first. OK
// stops the procedure where it is, Cancel lets it go on.
TEST_F(SpindownTest, LeavingDuringARunAsksBeforeItStops) {
    using Leave = void (Spindown::*)();
    for (const Leave leave : {Leave{&Spindown::back}, Leave{&Spindown::done}}) {
        for (int status = 0; status <= 6; ++status) {
            SCOPED_TRACE(std::to_string(status) + (leave == &Spindown::back ? " back" : " done"));
            Spindown* s = open();
            driveTo(*s, status);
            if (status == 6) event("spindown", "zzzz");  // a failure text changes nothing
            (s->*leave)();
            if (status == 0 || status == 6) {
                EXPECT_FALSE(rt.alerts().open());
                EXPECT_EQ(rt.scenes().current(), "info");
                continue;
            }
            // The calls below dereference top(), so the test must not go on without an open alert.
            ASSERT_TRUE(rt.alerts().open());
            EXPECT_EQ(rt.alerts().top()->title, "Message");
            EXPECT_EQ(rt.alerts().top()->text, "Stop the spindown?");
            EXPECT_EQ(rt.alerts().top()->buttons, (std::vector<std::string>{"OK", "Cancel"}));
            (s->*leave)();
            EXPECT_EQ(rt.alerts().size(), 1u) << "asked once";

            // Cancel is tried before OK because it leaves the screen in place, so `s` can be used
            // again; OK goes to "info", and `s` is not touched after it.
            rt.alerts().press("Cancel");
            EXPECT_EQ(rt.scenes().current(), "spindown");
            EXPECT_EQ(s->status(), status);

            (s->*leave)();
            rt.alerts().press("OK");
            EXPECT_EQ(rt.scenes().current(), "info");
            EXPECT_EQ(state.inSpindown, 0);
            // At status 3 this answer would send the next command if the procedure still ran. The
            // list has not been emptied since driveTo(), so the check also covers the leaving
            // itself.
            event("spindown", "c2000a01");
            EXPECT_EQ(sentSteps(), std::vector<std::string>{}) << "nothing more is sent";
        }
    }
}

TEST_F(SpindownTest, SpeedLineIsAlwaysInKilometresAnHour) {
    // With this value the dashboard shows miles; here 32.5 must stay 32.5 and keep its kph unit.
    state.decoded["switchKmMi"] = 2;
    Spindown* s = open();
    speed(32.5);
    EXPECT_EQ(s->currentSpeedLine(), "Current Speed : 32.5 kph");
    speed(0);
    EXPECT_EQ(s->currentSpeedLine(), "Current Speed : 0 kph");
}

TEST_F(SpindownTest, HidingEndsItAndTheNextVisitStartsAtZero) {
    // Counted before the screen opens: it adds one frame listener while shown and has to take it
    // away again when hidden, or the count would grow with each visit.
    const std::size_t listeners = rt.frames().count();
    Spindown* s = open();
    EXPECT_EQ(rt.frames().count(), listeners + 1);
    driveTo(*s, 6);
    go("info");
    EXPECT_FALSE(rt.scenes().exists("spindown"));
    EXPECT_EQ(state.inSpindown, 0);
    EXPECT_EQ(rt.frames().count(), listeners);
    event("spindown", "c200");
    EXPECT_EQ(sentSteps(), std::vector<std::string>{});
    s = open();
    EXPECT_EQ(s->status(), 0);
    EXPECT_EQ(s->statusTitle(), "Spindown");
}

}  // namespace
}  // namespace sw::test
