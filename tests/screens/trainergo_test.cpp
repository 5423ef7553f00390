#include "screens/trainergo.h"

#include <QSignalSpy>

#include "core/hostcommands.h"
#include "core/ridelists.h"
#include "core/settingsfields.h"
#include "screenfixture.h"
#include "screens/trainerloadtexts.h"

namespace sw::test {
namespace {

TEST(TrainerLoadTexts, ErgAndSimRequestsAreLittleEndianUpperCaseHex) {
    const auto text = [](const ControlPointRequest& request) {
        return commandText(ErgSimCommand{request}.encode().text);
    };
    const struct {
        const char* setting;
        std::string text;
        const char* want;
    } cases[] = {
        {"ERG 0 W", text(ergTargetRequest(0)), "050000"},
        {"ERG 15 W", text(ergTargetRequest(15)), "050F00"},
        {"ERG 250 W", text(ergTargetRequest(250)), "05FA00"},
        {"ERG 300 W", text(ergTargetRequest(300)), "052C01"},
        {"ERG 999 W", text(ergTargetRequest(999)), "05E703"},
        {"slope 0.0 %, wind 0", text(simParametersRequest(0, 0)), "11000000000000"},
        {"slope 0.1 %, wind 0", text(simParametersRequest(0, 1)), "1100000A000000"},
        // 10 km/h is 2777 thousandths of a m/s (2777.7 cut down).
        {"slope 5.5 %, wind 10 km/h", text(simParametersRequest(10, 55)), "11D90A26020000"},
        // 36 km/h is exactly 10 m/s: no rounding may make it 9999.
        {"slope 12.0 %, wind 36 km/h", text(simParametersRequest(36, 120)), "111027B0040000"},
        {"slope 99.9 %, wind 99 km/h", text(simParametersRequest(99, 999)), "116C6B06270000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(c.text, c.want);
    }
}

class StubScene : public Scene {};

class TrainerGoTest : public ScreenFixture {
protected:
    TrainerGoTest() {
        rt.scenes().registerScene("mainMenu_2", [] { return std::make_unique<StubScene>(); });
        startTick();
    }

    TrainerGo* open() {
        go("trainerGo");
        auto* screen = scene<TrainerGo>("trainerGo");
        wait(400);  // the wheels' first glide to the digit 0
        return screen;
    }

    void frames(int n) { wait(n * Runtime::kFrameMs); }

    // The texts of every command of `mode` sent since the last clear.
    std::vector<std::string> sentTexts(const std::string& mode) const {
        std::vector<std::string> out;
        for (const HostCommand& c : host.sent)
            if (c.mode == mode) out.push_back(commandText(c.text));
        return out;
    }

    // A finger drags the wheel by `rows` (positive: towards the higher digits), rests until
    // the wheel has no speed left and lifts outside the box, so the wheel snaps.
    void dragWheel(PickerWheel& wheel, int rows) {
        const double dy = rows * wheel.rowHeight();
        wheel.touchBegan(0, 0);
        for (int k = 1; k <= 10; ++k) {
            wheel.touchMoved(0, dy * k / 10);
            frames(1);
        }
        frames(5);
        wheel.touchEnded(0, dy, 0, 1e6);
    }

    // A touch that begins on the cursor, moves through the points at (x, y) and ends there.
    void dragLevel(TrainerGo* screen, std::initializer_list<double> xs, double y) {
        screen->levelPressed();
        for (double x : xs) screen->levelMoved(x, y);
        screen->levelReleased();
    }
    double levelX(int level) const { return state.W / 10 + level * state.W * 0.8 / 100; }
    double barY() const { return state.H * TrainerGo::kBarY; }
};

TEST_F(TrainerGoTest, BuildKeepsTheScreenAndEachShowTellsTheHostTheTrainerSide) {
    event("PWM", "35");
    EXPECT_EQ(state.resisValue, 35) << "set before the screen exists";
    state.batteryPic = {true, false, false};
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->persists());
    EXPECT_EQ(state._menu2Load, 1);
    EXPECT_EQ(state.nowPage, "mainMenu");
    EXPECT_EQ(state.batteryPic, (std::array<bool, 3>{}));
    EXPECT_EQ(state.resisValue, 0) << "the first visit starts at level 0";
    EXPECT_EQ(screen->levelText(), "0 %");
    EXPECT_EQ(screen->mode(), 1);
    EXPECT_EQ(screen->ride()->tabState(), 2);
    EXPECT_EQ(host.sent, (std::vector<HostCommand>{{"modeSwitch", 2}})) << "nothing else sent";
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(screen->wheel(i).getValue(), "0");

    screen->goBack();
    EXPECT_EQ(rt.scenes().current(), "mainMenu_2");
    go("trainerGo");
    EXPECT_EQ(scene<TrainerGo>("trainerGo"), screen) << "the same screen again";
    EXPECT_EQ(sentTexts("modeSwitch"), (std::vector<std::string>{"2", "2"}));
}

TEST_F(TrainerGoTest, LevelDragSendsOneLevelWhenTheTouchEnds) {
    auto* screen = open();
    host.sent.clear();

    dragLevel(screen, {levelX(40), levelX(70), levelX(100)}, barY());
    EXPECT_EQ(screen->cursorLevel(), 100);
    EXPECT_EQ(state.resisValue, 100);
    EXPECT_EQ(sentTexts("PWM"), std::vector<std::string>{"100"});
    frames(1);
    EXPECT_EQ(screen->levelText(), "100 %") << "the text follows on the next frame";

    // Off the bar, and in the gap between two slots, the level last passed over stays.
    host.sent.clear();
    const double gap = (levelX(62) + levelX(63)) / 2;
    dragLevel(screen, {levelX(62), gap, levelX(90), levelX(90) + state.W * 0.2},
              barY() + state.W * 0.15);
    EXPECT_EQ(sentTexts("PWM"), std::vector<std::string>{"100"}) << "never on a slot";
    host.sent.clear();
    dragLevel(screen, {levelX(62), gap}, barY());
    EXPECT_EQ(sentTexts("PWM"), std::vector<std::string>{"62"});

    // A touch that never leaves the cursor sends the unchanged level.
    host.sent.clear();
    dragLevel(screen, {}, barY());
    EXPECT_EQ(sentTexts("PWM"), std::vector<std::string>{"62"});

    // A finger beyond an end counts as that end, though a quick drag skipped the end slot.
    host.sent.clear();
    dragLevel(screen, {levelX(97), state.W}, barY());
    dragLevel(screen, {levelX(3), 0}, barY());
    EXPECT_EQ(sentTexts("PWM"), (std::vector<std::string>{"100", "0"}));
}

TEST_F(TrainerGoTest, TrainerLevelReportsMoveTheDisplayAndOthersLeaveItAlone) {
    auto* screen = open();
    event("PWM", "35");
    EXPECT_EQ(state.resisValue, 35);
    EXPECT_EQ(screen->cursorLevel(), 35);
    EXPECT_EQ(screen->levelText(), "35 %");

    for (const char* bad : {"35.5", "101", "-1", "abc", ""}) {
        SCOPED_TRACE(bad);
        event("PWM", bad);
        frames(1);
        EXPECT_EQ(state.resisValue, 35);
        EXPECT_EQ(screen->cursorLevel(), 35);
        EXPECT_EQ(screen->levelText(), "35 %");
    }

    // During a drag the trainer's report wins until the finger passes the next slot.
    screen->levelPressed();
    screen->levelMoved(levelX(20), barY());
    event("PWM", "50");
    EXPECT_EQ(screen->cursorLevel(), 50);
    screen->levelMoved(levelX(21), barY());
    EXPECT_EQ(screen->cursorLevel(), 21);
    screen->levelReleased();
    EXPECT_EQ(sentTexts("PWM").back(), "21");
}

TEST_F(TrainerGoTest, LeavingAModeResetsItAndTheNextReplyPutsTheLevelBackToZero) {
    auto* screen = open();
    dragLevel(screen, {levelX(30)}, barY());
    host.sent.clear();

    screen->selectMode(2);
    EXPECT_EQ(screen->mode(), 2);
    EXPECT_EQ(state.resisValue, 0);
    EXPECT_EQ(screen->levelText(), "0 %");
    EXPECT_EQ(sentTexts("PWM"), std::vector<std::string>{"0"}) << "RESIST reset at once";
    event("ERG_SIM", "800501");
    EXPECT_EQ(sentTexts("PWM"), (std::vector<std::string>{"0", "0"})) << "once more on the reply";
    event("ERG_SIM", "800501");
    EXPECT_EQ(sentTexts("PWM").size(), 2u) << "the mark was cleared";

    // Entering SIM asks for what its wheels show at once, and again after the reply's level
    // request, which ends simulation on the trainer.
    host.sent.clear();
    screen->selectMode(3);
    EXPECT_EQ(host.sent,
              (std::vector<HostCommand>{{"ERG_SIM", "050000"}, {"ERG_SIM", "11000000000000"}}));
    host.sent.clear();
    event("ERG_SIM", "800501");
    EXPECT_EQ(host.sent, (std::vector<HostCommand>{{"PWM", "0"}, {"ERG_SIM", "11000000000000"}}));
    host.sent.clear();
    event("ERG_SIM", "801101");
    EXPECT_TRUE(host.sent.empty()) << "the mark was cleared";

    host.sent.clear();
    screen->selectMode(1);
    EXPECT_EQ(host.sent, (std::vector<HostCommand>{{"ERG_SIM", "11000000000000"}}));

    // The tab of the current mode sends nothing, but still sets the mark.
    event("ERG_SIM", "801101");
    host.sent.clear();
    screen->selectMode(1);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(screen->modeSwitchMark());
    event("ERG_SIM", "801101");
    EXPECT_EQ(host.sent, (std::vector<HostCommand>{{"PWM", "0"}}));
}

// After the level request of a mode switch, ERG asks for its target again, once it is above
// 0, and the tab of the current mode does the same.
TEST_F(TrainerGoTest, ErgAsksForItsTargetAgainAfterTheLevelRequestOfAReply) {
    auto* screen = open();
    screen->selectMode(2);
    dragWheel(screen->wheel(1), 2);
    dragWheel(screen->wheel(2), 5);
    frames(24);
    ASSERT_EQ(sentTexts("ERG_SIM"), std::vector<std::string>{"05FA00"});
    host.sent.clear();
    event("ERG_SIM", "800501");
    EXPECT_EQ(host.sent, (std::vector<HostCommand>{{"PWM", "0"}, {"ERG_SIM", "05FA00"}}));
    host.sent.clear();
    event("ERG_SIM", "800501");
    EXPECT_TRUE(host.sent.empty());
    screen->selectMode(2);
    event("ERG_SIM", "800501");
    EXPECT_EQ(host.sent, (std::vector<HostCommand>{{"PWM", "0"}, {"ERG_SIM", "05FA00"}}));
}

TEST_F(TrainerGoTest, ErgTargetGoesOutWithinTwelveFramesOfTheLastWheelSettling) {
    auto* screen = open();
    screen->selectMode(2);
    host.sent.clear();

    dragWheel(screen->wheel(1), 2);
    EXPECT_TRUE(screen->ergDark());
    dragWheel(screen->wheel(2), 5);
    // The units wheel is flicked past its end: it coasts, comes back and settles on 0.
    PickerWheel& units = screen->wheel(3);
    units.touchBegan(0, 0);
    for (int k = 1; k <= 4; ++k) {
        units.touchMoved(0, -40.0 * k);
        frames(1);
    }
    units.touchEnded(0, -160, 0, 1e6);
    int coasting = 0;
    while (units.getSpeed() != 1) {
        EXPECT_TRUE(sentTexts("ERG_SIM").empty()) << "nothing while a wheel coasts";
        frames(1);
        ASSERT_LT(++coasting, 600);
    }
    EXPECT_GT(coasting, 1);
    int after = 0;
    while (sentTexts("ERG_SIM").empty() && after <= 12) {
        frames(1);
        ++after;
    }
    EXPECT_LE(after, 12);
    EXPECT_EQ(sentTexts("ERG_SIM"), std::vector<std::string>{"05FA00"});
    EXPECT_TRUE(screen->ergDark()) << "dark until the trainer replies";
    frames(60);
    EXPECT_EQ(sentTexts("ERG_SIM").size(), 1u) << "sent once, not again without a reply";
    event("ERG_SIM", "800501");
    EXPECT_FALSE(screen->ergDark());
}

TEST_F(TrainerGoTest, WindAloneGoesOutWithTheSlopeShown) {
    auto* screen = open();
    screen->selectMode(3);
    // The slope shows 05.5 without a pending change.
    screen->wheel(5).setIndex(5);
    screen->wheel(6).setIndex(5);
    frames(30);
    host.sent.clear();

    dragWheel(screen->wheel(7), 1);
    EXPECT_TRUE(screen->windDark());
    EXPECT_FALSE(screen->slopeDark());
    frames(13);
    EXPECT_EQ(sentTexts("ERG_SIM"), std::vector<std::string>{"11D90A26020000"});
}

// A pending ERG change holds a SIM one back; a mode reset drops the pending changes of the
// mode it resets, which would otherwise go out after the next mode's request and undo it.
TEST_F(TrainerGoTest, PendingErgChangeHoldsBackSimAndAResetDropsItsModesPendingChanges) {
    auto* screen = open();
    screen->selectMode(2);
    // A touch that neither moves nor ends on a row leaves the wheel unsettled.
    screen->wheel(1).touchBegan(0, 0);
    screen->wheel(1).touchEnded(0, 0, 0, 1e6);
    dragWheel(screen->wheel(4), 1);  // a SIM wheel, settled, behind the ERG change
    frames(24);
    EXPECT_TRUE(sentTexts("ERG_SIM").empty());
    EXPECT_TRUE(screen->slopePending());

    host.sent.clear();
    screen->selectMode(3);
    EXPECT_EQ(sentTexts("ERG_SIM"), (std::vector<std::string>{"050000", "110000E8030000"}))
        << "the reset, then the slope of 10.0 % the wheels show";
    EXPECT_FALSE(screen->ergPending());
    frames(36);
    EXPECT_EQ(sentTexts("ERG_SIM").size(), 2u) << "nothing left over";

    // A slope wheel still held when ERG takes over: its change is dropped with the reset.
    screen->wheel(4).touchBegan(0, 0);
    host.sent.clear();
    screen->selectMode(2);
    screen->wheel(4).touchEnded(0, 0, 0, 1e6);
    EXPECT_FALSE(screen->slopePending());
    dragWheel(screen->wheel(1), 2);
    frames(36);
    EXPECT_EQ(sentTexts("ERG_SIM"), (std::vector<std::string>{"11000000000000", "05C800"}));
}

// The trainer's link coming up, on any screen, and a show after its load was changed from
// elsewhere ask for the load on screen again: the level in RESIST, the mode's request else.
TEST_F(TrainerGoTest, ALinkUpAndAShowAfterALostLoadAskForTheLoadAgain) {
    auto* screen = open();
    dragLevel(screen, {levelX(40)}, barY());
    go("mainMenu_2");
    host.sent.clear();
    event("BELConnant", "ON,Brennaloft_T2,E2:15:6B:0A:77:C2,t");
    EXPECT_EQ(sentTexts("PWM"), std::vector<std::string>{"40"});
    event("BELConnant", "ON,HRBand_3A91,AA:BB,h");
    EXPECT_EQ(sentTexts("PWM").size(), 1u) << "a strap's link is no trainer's";

    go("trainerGo");
    screen->selectMode(2);
    dragWheel(screen->wheel(1), 2);
    frames(24);
    go("mainMenu_2");
    host.sent.clear();
    event("BLE_ver3", "");
    EXPECT_TRUE(sentTexts("PWM").empty()) << "a version report leaves the ERG load alone";
    EXPECT_FALSE(state.trainerLoadLost);
    state.trainerLoadLost = true;  // as a spin-down run leaves it
    go("trainerGo");
    EXPECT_EQ(sentTexts("ERG_SIM"), std::vector<std::string>{"05C800"});
    EXPECT_FALSE(state.trainerLoadLost);
    go("mainMenu_2");
    host.sent.clear();
    go("trainerGo");
    EXPECT_TRUE(sentTexts("ERG_SIM").empty()) << "only once";
}

TEST_F(TrainerGoTest, LiveValuesFollowTheTrainerAndTheUnits) {
    auto* screen = open();
    state.resisPower = 212;
    state.speedadada = 32.1;
    state.liveSpeed = 32.19;
    state.liveCadence = 88;
    state.liveHeartRate = 141;
    state.workoutSeconds = 309;
    frames(1);
    EXPECT_EQ(screen->power(), "212");
    EXPECT_EQ(screen->speed(), "32.1");
    EXPECT_EQ(screen->speedUnit(), "  kph");
    EXPECT_EQ(screen->cadence(), "88");
    EXPECT_EQ(screen->heartRate(), "141");
    EXPECT_EQ(screen->workoutTime(), "Workout Time 0:05:09");

    SettingsEditor(state.decoded).setUnits(UnitSystem::Imperial);
    frames(1);
    EXPECT_EQ(screen->speed(), "20") << "32.19 km/h is 20.0019 mph, cut down to 20.0";
    EXPECT_EQ(screen->speedUnit(), "  mph");
}

TEST_F(TrainerGoTest, LiveValuesAreToldOneByOneAndOnlyWhileShown) {
    auto* screen = open();
    QSignalSpy power(screen, &TrainerGo::powerChanged);
    QSignalSpy cadence(screen, &TrainerGo::cadenceChanged);
    state.resisPower = 150;
    frames(3);
    EXPECT_EQ(power.count(), 1) << "one change, one signal, none for frames that changed nothing";
    EXPECT_EQ(cadence.count(), 0);

    go("mainMenu_2");
    state.resisPower = 160;
    frames(3);
    EXPECT_EQ(power.count(), 1) << "hidden, the screen is not told";
    EXPECT_EQ(screen->power(), "160") << "read anyway, a value is current";
    state.resisPower = 170;
    frames(1);
    go("trainerGo");
    EXPECT_EQ(power.count(), 2) << "told on its way back";
    EXPECT_EQ(screen->power(), "170");
}

TEST_F(TrainerGoTest, TrainerRideHasNoGpsAndKeepsItsPauseInTheTrainerRecord) {
    auto* screen = open();
    RideControls* ride = screen->ride();
    host.sent.clear();

    ride->play();
    EXPECT_EQ(state._playing, Playing::Riding);
    EXPECT_EQ(ride->tabState(), 3);
    wait(10000);
    ride->pause();
    wait(60000);
    ride->resume();
    EXPECT_EQ(state.pauseSeconds, 60);

    // Away and back: the ride went on and the screen is as it was.
    screen->goBack();
    wait(5000);
    go("trainerGo");
    EXPECT_EQ(ride->tabState(), 3);
    EXPECT_NEAR(state.workoutSeconds, 15, 1);

    ride->stop();
    ride->confirmEnd();
    EXPECT_EQ(rt.scenes().current(), "result_2");
    EXPECT_EQ(state._playing, Playing::Stopped);
    EXPECT_EQ(ride->tabState(), 2);
    ASSERT_EQ(state.decoded.member("myTrainRecord").size(), 1u);
    EXPECT_EQ(state.decoded.member("myTrainRecord")[0]["pasueTime"], 60);
    EXPECT_TRUE(state.decoded.member("myRecord").empty());
    for (const HostCommand& c : host.sent) EXPECT_EQ(c.mode.rfind("GPS", 0), std::string::npos);
}

// A resumed ride's load, as the ride's state file kept it: the screen shows it when it is
// made and puts it on the trainer again when it is shown; the next change is kept again.
struct ResumedLoad {
    const char* name;
    int mode, level, watts, slopeTenths, windKmh;
    const char* command;
    std::vector<std::string> sent;
    std::vector<std::string> digits;  // wheels 1..8
};

class TrainerGoResumeTest : public TrainerGoTest,
                            public testing::WithParamInterface<ResumedLoad> {};

TEST_P(TrainerGoResumeTest, ShowsTheRidesLoadAndPutsItOnTheTrainerAgain) {
    const ResumedLoad& c = GetParam();
    state.trainerMode = c.mode;
    state.resisValue = c.level;
    state.ergWatts = c.watts;
    state.simSlopeTenths = c.slopeTenths;
    state.simWindKmh = c.windKmh;
    state.resumedLoad = true;
    auto* screen = open();
    EXPECT_FALSE(state.resumedLoad);
    EXPECT_EQ(screen->mode(), c.mode);
    EXPECT_EQ(screen->levelText(), QString::number(c.level) + " %");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(screen->wheel(i).getValue(), c.digits[i - 1]) << i;
    EXPECT_EQ(sentTexts(c.command), c.sent);
    EXPECT_FALSE(state.trainerLoadLost);
    host.sent.clear();
    frames(24);
    EXPECT_TRUE(host.sent.empty()) << "nothing pending";

    screen->selectMode(2);
    dragWheel(screen->wheel(1), 1);
    frames(24);
    EXPECT_EQ(state.ergWatts, c.mode == 2 ? 315 : 100);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TrainerGoResumeTest,
    testing::Values(
        ResumedLoad{
            "resist", 1, 40, 0, 0, 0, "PWM", {"40"}, {"0", "0", "0", "0", "0", "0", "0", "0"}},
        ResumedLoad{"erg",
                    2,
                    0,
                    215,
                    35,
                    12,
                    "ERG_SIM",
                    {"05D700"},
                    {"2", "1", "5", "0", "3", "5", "1", "2"}},
        ResumedLoad{"sim",
                    3,
                    0,
                    0,
                    35,
                    12,
                    "ERG_SIM",
                    {commandText(ErgSimCommand{simParametersRequest(12, 35)}.encode().text)},
                    {"0", "0", "0", "0", "3", "5", "1", "2"}}),
    [](const testing::TestParamInfo<ResumedLoad>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

// A plan in watts with a free step, ridden from Play on the recording host.
class TrainerGoPlanTest : public TrainerGoTest {
protected:
    TrainerGo* openWithPlan() {
        appCore.app.workouts.chosen = WorkoutPlan{"Free middle",
                                                  {{10, TargetKind::Watts, 150, 150, 0},
                                                   {10, TargetKind::Free, 0, 0, 0},
                                                   {10, TargetKind::Watts, 200, 200, 0}},
                                                  {}};
        return open();
    }
};

TEST_F(TrainerGoPlanTest, AFreeStepHandsTheLoadToSimAtZeroAndATabLeavesThePlan) {
    TrainerGo* screen = openWithPlan();
    ASSERT_TRUE(screen->planDriving());
    EXPECT_EQ(screen->mode(), 2) << "the plan shows in ERG";
    EXPECT_TRUE(sentTexts("ERG_SIM").empty()) << "nothing before Play";
    screen->ride()->play();
    frames(1);
    wait(12000);
    EXPECT_EQ(sentTexts("ERG_SIM"), (std::vector<std::string>{"059600", "11000000000000"}));
    EXPECT_EQ(screen->mode(), 3);
    EXPECT_EQ(screen->planTarget(), "---");
    wait(10000);
    EXPECT_EQ(sentTexts("ERG_SIM").back(), "05C800");
    EXPECT_EQ(screen->mode(), 2);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(screen->wheel(i).getValue(), i == 1 ? "2" : "0");

    // RESIST takes the load back: ERG is reset, and the plan sends nothing more.
    screen->selectMode(1);
    EXPECT_FALSE(screen->planDriving());
    const std::size_t sent = sentTexts("ERG_SIM").size();
    EXPECT_EQ(sentTexts("ERG_SIM").back(), "050000");
    wait(20000);
    EXPECT_EQ(sentTexts("ERG_SIM").size(), sent);
    EXPECT_EQ(screen->mode(), 1);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

// A plan left through a tab before Play drove nothing: the ride is a manual one, stored
// without a workout name.
TEST_F(TrainerGoPlanTest, APlanLeftBeforePlayNamesNoRide) {
    TrainerGo* screen = openWithPlan();
    screen->selectMode(1);
    screen->ride()->play();
    wait(5000);
    screen->ride()->stop();
    screen->ride()->confirmEnd();
    const RideRecord record = rideRecordAt(state.decoded, RideKind::Trainer, 1);
    EXPECT_FALSE(record.workoutName);
    EXPECT_FALSE(state.workout) << "gone with the ride";
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

// A ride of a plan resumed after the app ended: the screen, made for it, rides the plan on
// from its place (riding second 30 and 20 s skipped: the second step) and asks the trainer
// for its target again.
TEST_F(TrainerGoPlanTest, AResumedRideOfAPlanRidesOnFromItsPlace) {
    WorkoutRun run;
    run.plan = {"Resumed",
                {{40, TargetKind::FtpShare, 0.5, 0.5, 0}, {60, TargetKind::FtpShare, 0.8, 0.8, 0}},
                {}};
    run.ftp = 250;
    run.offset = 20;
    run.laps = {{0, 0}, {20, 1}};
    state.workout = run;
    state.trainerMode = 2;
    state.resumedLoad = true;
    state.rideSide = RideKind::Trainer;
    state._playing = Playing::Paused;
    state.workoutSeconds = 30;
    TrainerGo* screen = open();
    ASSERT_TRUE(screen->planDriving());
    EXPECT_EQ(screen->planTarget(), "200");
    EXPECT_EQ(screen->planStepLeft(), "0:00:50");
    EXPECT_EQ(sentTexts("ERG_SIM"), std::vector<std::string>{"05C800"});
}

}  // namespace
}  // namespace sw::test
