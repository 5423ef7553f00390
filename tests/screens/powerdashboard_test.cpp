/*
 * Checks the paged power dashboard in its dual form, mainMenu, and its single form,
 * mainMenu_single, from the first showing to the stored ride. The tests change scenes, move a
 * finger over the page strip, send host events or write the shared state directly, then let time
 * pass with wait and read what the dashboard shows. State and dashboards outlive a scene change,
 * so a test leaves for another scene and returns when it needs a fresh showing. Ride tests must
 * first swipe off page 1, because that page shows navigation in place of the ride controls.
 */
#include "screens/powerdashboard.h"

#include "core/numbers.h"

#include <QSignalSpy>
#include <cmath>
#include <set>

#include "core/rideclock.h"
#include "host/hosttest.h"
#include "screenfixture.h"

namespace sw::test {
namespace {

// A scene that stands in for a screen built elsewhere and notes when it was shown.
class StubScene : public Scene {
public:
    explicit StubScene(std::function<void()> onShow) : m_onShow(std::move(onShow)) {}
    void didShow() override {
        // Calling an empty std::function throws, so a stub made without a callback has to skip the
        // call.
        if (m_onShow) m_onShow();
    }

private:
    std::function<void()> m_onShow;
};

// Supplies what the dashboard tests share: stub scenes for the screens it leads to, and helpers
// that open it and swipe it. The stubs keep a test on navigation or ride end from depending on how
// those other screens are built.
class PowerDashboardTest : public ScreenFixture {
protected:
    PowerDashboardTest() {
        // With 1 here, building the dashboard leads straight on to the profile scene. Zero keeps
        // it in front, and the battery advice test sets 1 again before its first showing.
        state.decoded["firstOpen"] = 0;
        for (const char* name : {"profile", "blueConnect", "recode", "info", "result"}) {
            // The name is captured by value. It points at a string literal, so the pointer still
            // holds when the scene is built and shown long after this loop.
            rt.scenes().registerScene(name, [this, name] {
                return std::make_unique<StubScene>([this, name] {
                    shown.push_back(name);
                    // Records how many commands the host had received at the moment of showing,
                    // which lets a test prove the order of a scene change and a command. A later
                    // showing of the same scene overwrites the count.
                    commandsWhenShown[name] = host.sent.size();
                });
            });
        }
        startTick();
    }

    // Returns the dashboard after its scroll has settled. Tests that time something from the
    // moment of showing call go instead, since the 300 ms spent here would count against them.
    PowerDashboard* open(const std::string& name = "mainMenu") {
        go(name);
        auto* dash = scene<PowerDashboard>(name);
        wait(300);  // the scroll back to page 1 and a few frames
        return dash;
    }

    // A finger put down on the strip, moved by dx and lifted, then the scroll's time.
    void swipe(PowerDashboard* dash, double dx) {
        // The start at 200 is arbitrary, as only the distance from it counts. The strip moves with
        // dx, so a negative dx leads to a higher page.
        dash->touchBegan(200);
        dash->touchMoved(200 + dx / 2);
        dash->touchMoved(200 + dx);
        dash->touchEnded(200 + dx);
        wait(250);
    }

    // Goes forward only, half a width and so one page at a time. The page must exist on the
    // dashboard: a swipe on the last page snaps back, and the loop would then never end.
    void swipeToPage(PowerDashboard* dash, int page) {
        while (dash->currentPage() < page) swipe(dash, -state.W / 2);
    }

    // Names of the stub scenes in the order they were shown, with a repeat for each further
    // showing.
    std::vector<std::string> shown;
    std::map<std::string, std::size_t> commandsWhenShown;
};

TEST_F(PowerDashboardTest, BuildAndShowWriteTheirGlobalsAndTellTheHost) {
    auto* dash = open();
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(dash->persists());
    EXPECT_EQ(state.nowPage, "mainMenu");
    EXPECT_EQ(state.nowMenu, 1);
    // The setter is a callable slot in the shared state, filled by the time a dashboard is shown.
    // The pie tests depend on it being there.
    EXPECT_TRUE(static_cast<bool>(state.piePower_back));
    ASSERT_FALSE(host.sent.empty());
    EXPECT_EQ(host.sent.back().mode, "modeSwitch");
    EXPECT_EQ(host.sent.back().text, nlohmann::json(1));
    EXPECT_EQ(dash->texts().value("_DO_YOU_WANT_TO_END_THIS_TRIP").toString(),
              "Do you want to end this trip?");
    EXPECT_EQ(dash->ride()->dialogTitle(), "Do you want to end this trip?");
    EXPECT_EQ(dash->overview()->avgPowerUnit(), " Watt");
    EXPECT_EQ(dash->currentPage(), 1);
    EXPECT_EQ(dash->ride()->tabState(), 1);

    go("titleMenu");
    EXPECT_EQ(scene<PowerDashboard>("mainMenu"), dash) << "kept, not rebuilt";
    // A wrong value is planted and the sent commands are dropped, so the checks below can only
    // pass if the second showing writes the global and tells the host again, even though the
    // dashboard is not rebuilt.
    state.nowMenu = 2;
    host.sent.clear();
    open();
    EXPECT_EQ(state.nowMenu, 1);
    EXPECT_EQ(host.modes(), std::vector<std::string>{"modeSwitch"});
}

// The limit is strict. A stroke of exactly W / 10 returns to the page it began on, one unit more
// turns it, and even a full width turns just one page.
TEST_F(PowerDashboardTest, SwipesPageOnlyBeyondATenthOfTheWidthAndSnapBackAtTheEnds) {
    const double tenth = state.W / 10;
    struct Case {
        const char* what;
        const char* scene;
        int from;
        double dx;
        int to;
    };
    const Case cases[] = {
        {"exactly a tenth left", "mainMenu", 1, -tenth, 1},
        {"a little more left", "mainMenu", 1, -tenth - 1, 2},
        {"exactly a tenth right", "mainMenu", 2, tenth, 2},
        {"a little more right", "mainMenu", 2, tenth + 1, 1},
        {"left on the last page", "mainMenu", 3, -state.W / 2, 3},
        {"right on the first page", "mainMenu", 1, state.W / 2, 1},
        {"a whole width moves one page", "mainMenu", 1, -state.W, 2},
        {"left on the single's last page", "mainMenu_single", 2, -state.W / 2, 2},
        {"left on the single's first page", "mainMenu_single", 1, -state.W / 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dash = open(c.scene);
        swipeToPage(dash, c.from);
        ASSERT_EQ(dash->currentPage(), c.from);
        swipe(dash, c.dx);
        EXPECT_EQ(dash->currentPage(), c.to);
        // Page 1 rests at offset 0, page 2 at -W and page 3 at -2W, so the offset shows that the
        // strip really arrived and not just that the page number changed.
        EXPECT_DOUBLE_EQ(dash->pageOffset(), -state.W * (c.to - 1));
        EXPECT_EQ(dash->dotPage(), c.to);
        // Leaving makes the next open a new showing that starts on page 1. Without it a case that
        // ended on page 3 would stay there, and swipeToPage cannot go back.
        go("titleMenu");
    }
}

TEST_F(PowerDashboardTest, StripFollowsTheFingerAndSettlesOnlyWhenTheScrollIsDone) {
    auto* dash = open();
    dash->touchBegan(300);
    dash->touchMoved(200);
    // The finger went from 300 to 200, so the strip follows one to one. The move to 400 below is
    // 100 to the right of the start, and there the first page gives way by only half, 50.
    EXPECT_DOUBLE_EQ(dash->pageOffset(), -100);
    dash->touchMoved(400);
    EXPECT_DOUBLE_EQ(dash->pageOffset(), 50) << "half pace beyond the first page";
    dash->touchEnded(100);
    // The page number changes as soon as the finger lifts, while the dot and the ride controls
    // wait for the scroll. At 100 ms they still stand for page 1, and by 250 ms they have
    // followed.
    EXPECT_EQ(dash->currentPage(), 2);
    wait(100);
    EXPECT_EQ(dash->dotPage(), 1) << "the dot moves when the scroll is done";
    EXPECT_EQ(dash->ride()->tabState(), 1);
    wait(150);
    EXPECT_EQ(dash->dotPage(), 2);
    EXPECT_DOUBLE_EQ(dash->pageOffset(), -state.W);
    EXPECT_EQ(dash->ride()->tabState(), 2);
}

// The ride state and the page decide together which buttons are shown. Page 1 shows navigation
// whatever the ride is doing, and a live page shows the buttons that fit the ride, so paging back
// and forth must not change the ride itself.
TEST_F(PowerDashboardTest, LivePagesShowRideControlsAndComingBackShowsPageOneWithNavigation) {
    auto* dash = open();
    swipeToPage(dash, 3);
    RideControls* ride = dash->ride();
    EXPECT_TRUE(ride->playShown());
    ride->play();
    EXPECT_TRUE(ride->stopShown());
    EXPECT_TRUE(ride->pauseShown());

    go("titleMenu");
    EXPECT_EQ(state._playing, Playing::Riding) << "the ride goes on";
    open();
    EXPECT_EQ(dash->currentPage(), 1);
    EXPECT_EQ(dash->dotPage(), 1);
    EXPECT_DOUBLE_EQ(dash->pageOffset(), 0);
    EXPECT_TRUE(ride->navigationShown());

    swipe(dash, -state.W / 2);
    EXPECT_TRUE(ride->pauseShown());
    ride->pause();
    swipe(dash, state.W / 2);
    EXPECT_TRUE(ride->navigationShown()) << "page 1 hides the ride controls";
    EXPECT_EQ(state._playing, Playing::Paused);
    swipe(dash, -state.W / 2);
    EXPECT_TRUE(ride->resumeShown());
    EXPECT_TRUE(ride->stopShown());
}

// Every case opens the dashboard again, because the action before it has left for another scene.
TEST_F(PowerDashboardTest, TabsAndBackIconGoWhereTheyLead) {
    struct Case {
        void (PowerDashboard::*action)();
        const char* scene;
    };
    const Case cases[] = {
        {&PowerDashboard::openBluetooth, "blueConnect"},
        {&PowerDashboard::openHistory, "recode"},
        {&PowerDashboard::openParameter, "info"},
        {&PowerDashboard::goBack, "titleMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto* dash = open();
        (dash->*c.action)();
        EXPECT_EQ(rt.scenes().current(), c.scene);
    }
}

// Percents are cut to whole numbers, each side by itself, so 60.7 gives 60% and 39% and the two
// need not add up to 100. The pointer is (50 - balance) / 100: 60.7 gives -0.107, a shift towards
// the left for a stronger left side.
TEST_F(PowerDashboardTest, BalanceGivesPercentsSegmentsAndPointer) {
    struct Case {
        double balance;
        const char* left;
        const char* right;
        int leftLit, rightLit;
        double pointer;
    };
    const Case cases[] = {
        {50, "50%", "50%", 16, 16, 0},   {100, "100%", "0%", 33, 0, -0.5},
        {0, "0%", "100%", 0, 33, 0.5},   {60.7, "60%", "39%", 20, 13, -0.107},
        {97, "97%", "3%", 32, 0, -0.47},
    };
    auto* dash = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        state._balance = c.balance;
        wait(50);
        EXPECT_EQ(dash->leftPercent(), c.left);
        EXPECT_EQ(dash->rightPercent(), c.right);
        EXPECT_EQ(dash->leftLit(), c.leftLit);
        EXPECT_EQ(dash->rightLit(), c.rightLit);
        // The shift comes from decimal fractions that doubles hold only approximately, so an exact
        // comparison could fail on the last bits.
        EXPECT_NEAR(dash->pointerShift(), c.pointer, 1e-9);
    }
}

// Segment n is lit while 3n is below the share. For 50 the last is 16, as 48 is below 50 and 51 is
// not; for 3 none is, as 3 is not below 3. Shares over 100 stop at 33 segments, and NaN lights
// none because every comparison with it is false.
TEST_F(PowerDashboardTest, SegmentsLightWhileThreeTimesTheirNumberIsBelowTheShare) {
    const std::pair<double, int> cases[] = {{-5, 0},   {0, 0},    {3, 0},   {3.01, 1},
                                            {6, 1},    {50, 16},  {99, 32}, {99.5, 33},
                                            {100, 33}, {140, 33}, {NAN, 0}};
    for (const auto& [share, lit] : cases) {
        SCOPED_TRACE(share);
        EXPECT_EQ(litSegments(share), lit);
    }
}

// Only the right side is rounded down and the left takes the rest, so the two figures add up to
// the power. 101 W at balance 50 gives 50.5, hence 50 on the right and 51 on the left.
TEST_F(PowerDashboardTest, PieCentresSplitThePowerWithTheRightSideRoundedDown) {
    auto* dash = open();
    struct Case {
        double power, balance;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {101, 50, "51", "50"}, {200, 100, "200", "0"}, {200, 0, "0", "200"}, {0, 50, "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        state.livePower = c.power;
        state._balance = c.balance;
        wait(50);
        EXPECT_EQ(dash->leftWatts(), c.left);
        EXPECT_EQ(dash->rightWatts(), c.right);
        EXPECT_EQ(dash->power(), QString::number(c.power));
    }
}

TEST_F(PowerDashboardTest, LiveValuesAndUnitsFollowTheLiveSlots) {
    auto* dash = open();
    // The cadence of 89.6 arrives as 90. A value written straight into the slot keeps its
    // hundredths, as the next test shows, so the rounding to whole turns belongs to the event and
    // not to the display.
    event("msg", "250,48,89.6,100");
    event("HR", "142");
    // 3725 seconds are one hour, two minutes and five seconds, which also proves that minutes and
    // seconds are padded to two digits and the hour is not.
    state.workoutSeconds = 3725;
    state.liveSpeed = 32.19;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i ? "miles" : "kilometres");
        // 1 selects kilometres and 2 miles. The dashboard is not shown again between the two, so
        // speed and unit must follow the setting while it stays open.
        state.decoded["switchKmMi"] = i ? 2 : 1;
        wait(2000);  // many frames: the values must not wear down
        EXPECT_EQ(dash->power(), "250");
        EXPECT_EQ(dash->cadence(), "90");
        EXPECT_EQ(dash->cadenceRpm(), "90 rpm");
        EXPECT_EQ(dash->heartRate(), "142");
        EXPECT_EQ(dash->workoutTime(), "1:02:05");
        // The slot keeps kilometres per hour under both settings. If the conversion were written
        // back, each frame would shrink the speed further.
        EXPECT_DOUBLE_EQ(state.liveSpeed, 32.19);
        EXPECT_EQ(dash->speed(), i ? "20" : "32.19");
        EXPECT_EQ(dash->speedUnit(), i ? "  mph" : "  kph");
    }
}

// The core brings the live slots down to hundredths every frame, before any screen reads
// them: the dashboard shows the settled values, and many frames wear nothing down.
TEST_F(PowerDashboardTest, LiveSlotsAreBroughtDownToHundredths) {
    // The cases pin the direction and the tolerance. -0.005 becomes -0.01, so the cut goes down
    // and not towards zero. 0.29 must stay 0.29, although 0.29 * 100 comes out just under 29 in
    // doubles and a bare floor would make it 0.28.
    auto* dash = open();
    const struct {
        double in;
        const char* shown;
    } cases[] = {{32.19, "32.19"},  {0.29, "0.29"},     {32.199, "32.19"}, {90, "90"},
                 {-0.005, "-0.01"}, {12.3456, "12.34"}, {1e-12, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Written past the live data rules, as no host event can: only the frame settles it.
        state.liveSpeed = c.in;
        state.liveCadence = c.in;
        wait(500);
        EXPECT_EQ(dash->speed(), c.shown);
        EXPECT_EQ(dash->cadence(), c.shown);
        EXPECT_EQ(formatNumber(state.liveSpeed), c.shown);
        EXPECT_EQ(formatNumber(state.liveCadence), c.shown);
    }
}

TEST_F(PowerDashboardTest, PieSetterColoursRightThenLeftPieWithTheLevelTable) {
    auto* dash = open();
    // Until the setter is first called, every sector is white with all four rings on.
    for (const QVariantList& pie : {dash->leftPie(), dash->rightPie()}) {
        ASSERT_EQ(pie.size(), 12);
        for (const QVariant& sector : pie) {
            EXPECT_EQ(sector.toMap()["color"].toString(), "#ffffff");
            EXPECT_EQ(sector.toMap()["rings"].toList(), QVariantList({true, true, true, true}));
        }
    }
    struct Level {
        const char* color;
        QVariantList rings;
    };
    // The index into this table is the level, 0 to 5. Levels 1 and 2 light the same ring and
    // differ only in colour, so both colour and rings have to be compared.
    const Level table[] = {
        {"#c80000", {false, false, true, false}}, {"#dc5050", {false, false, false, true}},
        {"#3c65af", {false, false, false, true}}, {"#31509f", {false, false, true, true}},
        {"#1d3e89", {false, true, true, true}},   {"#163273", {true, true, true, true}},
    };
    const PieLevels right{0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0};
    const PieLevels left{5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0};
    // The right pie comes first in the call. The two level lists differ at most sectors, so
    // swapped arguments would show up at once, starting with sector 1 at level 0 on the right and
    // 5 on the left.
    state.piePower_back(right, left);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const QVariantMap r = dash->rightPie()[i].toMap();
        const QVariantMap l = dash->leftPie()[i].toMap();
        EXPECT_EQ(r["color"].toString(), table[right[i]].color);
        EXPECT_EQ(r["rings"].toList(), table[right[i]].rings);
        EXPECT_EQ(l["color"].toString(), table[left[i]].color);
        EXPECT_EQ(l["rings"].toList(), table[left[i]].rings);
    }
}

TEST_F(PowerDashboardTest, LostPowerMeterShowsTwelveSmallBlueWedgesInBothPies) {
    auto* dash = open();
    // Levels are sent first so the pies have left their initial white, and the link is reported on
    // before it goes off so that there is a meter to lose.
    event("pie", "30,30,30,30,30,30,30,30,30,30,30,30");
    event("BELConnant", "ON,Vantorin_L01,u1,b");
    event("BELConnant", "OFF,Vantorin_L01,u1,b");
    for (const QVariantList& pie : {dash->leftPie(), dash->rightPie()}) {
        for (const QVariant& sector : pie) {
            EXPECT_EQ(sector.toMap()["color"].toString(), "#3c65af");
            EXPECT_EQ(sector.toMap()["rings"].toList(), QVariantList({false, false, false, true}));
        }
    }
}

// A minute on the simulated crank pair through the pie setter: the pies are not one picture
// for the whole ride, and over the minute they show most of the six level colours.
TEST_F(PowerDashboardTest, SimulatedRideMovesThePies) {
    auto* dash = open();
    // The simulator is separate from the fixture's own host. It rides for 60000 ms on its own, and
    // the pie messages it collected are then replayed to the dashboard one by one.
    HostHarness sim(7);
    sim.connect(deviceNamed("R_V").uid);
    sim.run(60000);
    const auto pies = sim.of("pie");
    ASSERT_GT(pies.size(), 30u);

    std::set<QString> colours, pictures;
    for (const auto& pie : pies) {
        event("pie", pie.kt);
        QString picture;
        for (const QVariantList& drawn : {dash->leftPie(), dash->rightPie()}) {
            for (const QVariant& sector : drawn) {
                const QVariantMap look = sector.toMap();
                colours.insert(look["color"].toString());
                // Colour and number of lit rings of all 24 sectors are joined into one string, so
                // the set counts two drawings as different as soon as one sector changes either of
                // them.
                picture +=
                    look["color"].toString() + QString::number(look["rings"].toList().count(true));
            }
        }
        pictures.insert(picture);
    }
    EXPECT_GE(colours.size(), 5u);
    EXPECT_GE(pictures.size(), 5u) << "the pies change during the minute";
}

// The advice is due one second after a showing, only while the dashboard is still in front, and
// once a run. Showings that end early, by the profile or by the rider leaving after 900 ms, must
// not use it up.
TEST_F(PowerDashboardTest, BatteryAdviceComesASecondAfterTheFirstShowingWithTheProfileClosed) {
    state.decoded["firstOpen"] = 1;
    go("mainMenu");
    EXPECT_EQ(rt.scenes().current(), "profile");
    EXPECT_EQ(state.nowPage, "mainMenu") << "the dashboard finished showing first";
    wait(3000);
    EXPECT_FALSE(rt.alerts().open()) << "never over the profile";

    // Done of the first run, then away from the dashboard before the second is over: the
    // advice waits for the next showing.
    state.decoded["firstOpen"] = 0;
    go("mainMenu");
    wait(900);
    go("titleMenu");
    wait(3000);
    EXPECT_FALSE(rt.alerts().open()) << "never over the screen the rider went on to";

    go("mainMenu");
    // 980 ms and then 40 more bracket the second from both sides, so a delay that is clearly too
    // short or too long fails.
    wait(980);
    EXPECT_FALSE(rt.alerts().open());
    wait(40);
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Message");
    EXPECT_EQ(rt.alerts().top()->text, state.lang.text("_IOS_message_1"));
    EXPECT_EQ(rt.alerts().top()->buttons, std::vector<std::string>{"OK"});
    rt.alerts().press("OK");

    go("titleMenu");
    go("mainMenu");
    wait(3000);
    EXPECT_FALSE(rt.alerts().open()) << "once a run";
    EXPECT_EQ(rt.scenes().current(), "mainMenu") << "the profile only opens at the build";
}

TEST_F(PowerDashboardTest, RideRunsThroughPlayPauseResumeStopNoAndYes) {
    auto* dash = open();
    swipeToPage(dash, 3);
    RideControls* ride = dash->ride();
    // Drops the commands of the showing. The lists of modes and the count taken when the result is
    // shown then hold ride commands only.
    host.sent.clear();

    ride->play();
    EXPECT_EQ(state._playing, Playing::Riding);
    EXPECT_EQ(ride->tabState(), 3);
    EXPECT_EQ(host.modes(), std::vector<std::string>{"GPS_start"});
    wait(10000);
    ride->pause();
    EXPECT_EQ(state._playing, Playing::Paused);
    EXPECT_EQ(ride->tabState(), 4);
    wait(20000);
    ride->resume();
    EXPECT_EQ(state._playing, Playing::Riding);
    EXPECT_EQ(ride->tabState(), 3);
    // Resuming adds the finished pause to the total. The pause lasted 20 s, and the 10 s ridden
    // before it are not part of it.
    EXPECT_EQ(state.pauseSeconds, 20);

    ride->stop();
    EXPECT_TRUE(ride->dialogOpen());
    EXPECT_EQ(state._playing, Playing::Riding) << "the ride counts on behind the dialog";
    // With the dialog open, play and pause must have no effect. Otherwise a ride could be paused
    // behind the question of whether to end it.
    ride->play();
    ride->pause();
    EXPECT_EQ(state._playing, Playing::Riding) << "the dialog takes every touch";
    ride->cancelEnd();
    EXPECT_FALSE(ride->dialogOpen());
    EXPECT_EQ(state._playing, Playing::Riding);
    EXPECT_EQ(ride->tabState(), 3);

    wait(30000);
    ride->stop();
    ride->confirmEnd();
    EXPECT_EQ(state._playing, Playing::Stopped);
    EXPECT_EQ(ride->tabState(), 2);
    EXPECT_FALSE(ride->dialogOpen());
    EXPECT_EQ(rt.scenes().current(), "result");
    const auto& records = state.decoded.member("myRecord");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["pasueTime"], 20);
    // 10 s before the pause and 30 s after the dialog was cancelled make 40 s of riding, with the
    // 20 s pause left out. The tolerance of one second allows for the tick on which counting
    // starts and stops.
    EXPECT_NEAR(records[0]["time"].get<double>(), 40, 1);
    EXPECT_EQ(host.modes(), (std::vector<std::string>{"GPS_start", "GPS_end"}));
    // Only GPS_start had been sent when the result came up, so the count is 1. Ending the ride
    // therefore changes the scene first and sends GPS_end after it.
    EXPECT_EQ(commandsWhenShown["result"], 1u) << "GPS_end goes after the result is shown";

    ride->confirmEnd();
    EXPECT_EQ(state.decoded.member("myRecord").size(), 1u) << "a second Yes stores nothing";
}

// Nothing resumes this ride, so the pause is still open at the end. Confirming has to close it and
// add its 7 s, or the record would show no pause at all.
TEST_F(PowerDashboardTest, PausedRideEndsWithTheRunningPauseCounted) {
    auto* dash = open();
    swipeToPage(dash, 2);
    dash->ride()->play();
    wait(5000);
    dash->ride()->pause();
    wait(7000);
    dash->ride()->stop();
    dash->ride()->confirmEnd();
    EXPECT_EQ(state.decoded.member("myRecord")[0]["pasueTime"], 7);
    EXPECT_EQ(state._playing, Playing::Stopped);
}

TEST_F(PowerDashboardTest, SecondRideStartsClean) {
    auto* dash = open();
    swipeToPage(dash, 3);
    RideControls* ride = dash->ride();
    ride->play();
    // Taken as a copy, because the next play overwrites the start time. The waiting during the
    // first ride moves the clock on, so that the second stamp can differ.
    const std::string firstStamp = state.startTime;
    event("msg", "300,50,90,10");
    event("HR", "150");
    event("GPS", "25.03,121.56,0.01,30");
    wait(3000);
    ride->stop();
    ride->confirmEnd();
    go("mainMenu");
    swipeToPage(dash, 3);

    // Play must reset everything the first ride left behind: the sample tables, the highest power,
    // distance, time and pauses. Anything kept would run into the second ride's record.
    ride->play();
    EXPECT_NE(state.startTime, firstStamp);
    EXPECT_TRUE(state._path.ends_with(state.startTime + ".csv"));
    for (const auto* table : {&state.table_power, &state.table_balance, &state.table_cadence,
                              &state.table_speed, &state.table_HR, &state.table_30s_power})
        EXPECT_TRUE(table->empty());
    EXPECT_EQ(state._maxPower, 0);
    EXPECT_EQ(state.totalDistance, 0);
    EXPECT_EQ(state.workoutSeconds, 0);
    EXPECT_EQ(state.pauseSeconds, 0);
}

TEST_F(PowerDashboardTest, OverviewShowsTheLastFourWeeksOfPowerMeterRides) {
    auto ride = [](int day, double distance, double time, double avgPower) {
        LocalTime t;
        t.year = 2026;
        t.month = 2;
        t.day = day;
        t.hour = 12;
        return nlohmann::json{{"dateTable", toJson(t)},
                              {"distance", distance},
                              {"time", time},
                              {"avgPower", avgPower}};
    };
    // The fixture's clock is 2 March 2026; 2 February is 28 days back.
    state.decoded.set(
        "myRecord", {ride(20, 10.26, 3600, 150), ride(10, 5, 1800, 101), ride(1, 100, 9999, 999)});
    auto* dash = open();
    const DashboardOverview& figures = *dash->overview();
    // The ride of 1 February lies 29 days back and drops out, while the other two count. Its large
    // figures would spoil every total if it slipped in.
    EXPECT_EQ(figures.workouts(), "2");
    // 10.26 + 5 is 15.26, cut to one decimal and not rounded to 15.3. In miles it is about 9.48,
    // which becomes 9.4 the same way.
    EXPECT_EQ(figures.distance(), "15.2");
    EXPECT_EQ(figures.distanceUnit(), " km");
    EXPECT_EQ(figures.totalTime(), "1:30:00");
    // A plain mean over the rides, (150 + 101) / 2. Weighting by riding time would give about
    // 133.7.
    EXPECT_EQ(figures.avgPower(), "125.5");

    // The distance and its unit change together, when the dashboard is shown again.
    state.decoded["switchKmMi"] = 2;
    go("titleMenu");
    open();
    EXPECT_EQ(figures.distance(), "9.4");
    EXPECT_EQ(figures.distanceUnit(), " mi");

    state.decoded.set("myRecord", nlohmann::json::array());
    go("titleMenu");
    open();
    EXPECT_EQ(figures.workouts(), "0");
    // With no rides left there is nothing to divide by, and the average has to read 0.
    EXPECT_EQ(figures.avgPower(), "0");
}

TEST_F(PowerDashboardTest, SingleUnitLinkSwitchesToTheSingleDashboardAndBothKeepUpdating) {
    auto* dual = open();
    EXPECT_EQ(dual->pageCount(), 3);
    event("BELConnant", "ON,Vantorin0s1,u1,b");
    wait(300);
    EXPECT_EQ(rt.scenes().current(), "mainMenu_single");
    EXPECT_EQ(state.nowPage, "mainMenu_single");
    EXPECT_EQ(state._nowSingle, 1);
    auto* single = scene<PowerDashboard>("mainMenu_single");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->pageCount(), 2);
    EXPECT_FALSE(single->pedalPage());
    EXPECT_FALSE(single->balanceShown());
    ASSERT_NE(scene<PowerDashboard>("mainMenu"), nullptr);

    state.livePower = 180;
    state._balance = 40;
    wait(50);
    EXPECT_EQ(dual->power(), "180");
    EXPECT_EQ(single->power(), "180");
    // At balance 40 the 13th segment is lit because 39 is below 40. The single dashboard gets the
    // same balance but has no left and right to compare.
    EXPECT_EQ(dual->leftLit(), 13);
    EXPECT_EQ(single->leftLit(), 0) << "the single's bar segments stay hidden";

    // A copy of the pie as it was before the event. Live values reach both dashboards through the
    // shared state, but the pie setter is one slot that the latest showing takes over, so only the
    // single's pie may change.
    const QVariantList dualPie = dual->rightPie();
    event("pie", "30,30,30,30,30,30,30,30,30,30,30,30");
    EXPECT_EQ(dual->rightPie(), dualPie) << "the shown dashboard's setter takes the call";
    EXPECT_NE(single->rightPie(), dualPie);

    single->goBack();
    // Showing the dual dashboard again hands the setter back to it, so the next pie event lands
    // there.
    open("mainMenu");
    event("pie", "0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(dual->rightPie()[0].toMap()["color"].toString(), "#3c65af");
    state.livePower = 90;
    wait(50);
    EXPECT_EQ(dual->power(), "90");
    EXPECT_EQ(single->power(), "90");
}

// Change signals go out only for pages in view, while the getters always give the current value. A
// change made off screen is held back and told once when its page appears.
TEST_F(PowerDashboardTest, OnlyPagesOnScreenAreToldAndAPageThatComesIntoViewIsCurrent) {
    auto* dash = open();
    QSignalSpy live(dash, &PowerDashboard::powerChanged);
    QSignalSpy pedal(dash, &PowerDashboard::piePowerChanged);
    QSignalSpy pie(dash, &PowerDashboard::rightPieChanged);
    // One bit for each page, with page 1 lowest: 0b011 means that pages 1 and 2 are both partly
    // visible, and 0 that another scene is in front.
    EXPECT_EQ(dash->shownPages(), 0b001);

    state.livePower = 250;
    event("pie", "30,30,30,30,30,30,30,30,30,30,30,30");
    wait(100);
    EXPECT_EQ(live.count() + pedal.count() + pie.count(), 0) << "both pages are off screen";
    EXPECT_EQ(dash->power(), "250") << "read anyway, a value is current";

    // Half way through the scroll both pages are on screen; the pedal page is told at once.
    dash->touchBegan(200);
    dash->touchMoved(200 - state.W / 2);
    EXPECT_EQ(dash->shownPages(), 0b011);
    EXPECT_EQ(pedal.count(), 1);
    EXPECT_EQ(pie.count(), 1);
    EXPECT_EQ(dash->piePower(), "250");
    dash->touchEnded(200 - state.W / 2);
    wait(250);
    EXPECT_EQ(dash->shownPages(), 0b010);

    // One change, one signal, and none for a frame that changed nothing.
    state.livePower = 260;
    wait(100);
    // The 100 ms cover several frames but the power changed once, so the count goes from 1 to 2
    // and no further.
    EXPECT_EQ(pedal.count(), 2);
    EXPECT_EQ(live.count(), 0) << "the live page is still off screen";

    // Another scene shown: nothing is on screen.
    go("blueConnect");
    EXPECT_EQ(dash->shownPages(), 0);
    state.livePower = 270;
    wait(100);
    EXPECT_EQ(pedal.count(), 2);
}

TEST_F(PowerDashboardTest, HidingTheDashboardClosesItsEndOfRideDialog) {
    auto* dual = open();
    swipeToPage(dual, 3);
    dual->ride()->play();
    wait(2000);
    dual->ride()->stop();
    ASSERT_TRUE(dual->ride()->dialogOpen());
    // A single unit back from a dropout leaves the ride and its dialog where they are.
    event("BELConnant", "ON,Vantorin0s1,u1,b");
    wait(300);
    EXPECT_EQ(rt.scenes().current(), "mainMenu");
    EXPECT_TRUE(dual->ride()->dialogOpen());
    open("mainMenu_single");
    // The dialog swallows touches on the ride controls. If it stayed open while hidden, the
    // controls would be dead when the rider came back, which the pause at the end of this test
    // rules out.
    EXPECT_FALSE(dual->ride()->dialogOpen());
    EXPECT_EQ(state._playing, Playing::Riding) << "the ride goes on";

    // Back on the dual dashboard the controls answer again, and the ride ends from them.
    open("mainMenu");
    swipeToPage(dual, 3);
    EXPECT_TRUE(dual->ride()->stopShown());
    dual->ride()->pause();
    EXPECT_EQ(state._playing, Playing::Paused);
}

TEST_F(PowerDashboardTest, RideStartedOnTheSingleDashboardIsAPowerMeterRide) {
    auto* single = open("mainMenu_single");
    // The single dashboard has no pedal page, so its live page with the ride controls is page 2
    // and not page 3.
    swipeToPage(single, 2);
    EXPECT_TRUE(single->ride()->playShown());
    single->ride()->play();
    wait(2000);
    single->ride()->stop();
    single->ride()->confirmEnd();
    // The ride goes to the same list as rides from the dual dashboard, and it ends with the same
    // result scene and closing command.
    EXPECT_EQ(state.decoded.member("myRecord").size(), 1u);
    EXPECT_EQ(rt.scenes().current(), "result");
    EXPECT_EQ(host.sent.back().mode, "GPS_end");
}

}  // namespace
}  // namespace sw::test
