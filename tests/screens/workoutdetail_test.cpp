/*
 * Opens a workout's detail from the list and checks what starting it does. The fixture writes one
 * plan in watts into a temporary data folder, and each test reaches the detail through the list's
 * own rows. A start either raises an alert and leaves no plan chosen, or stores the chosen plan
 * and moves to the riding scene.
 */
#include "screens/workoutdetail.h"

#include <filesystem>
#include <fstream>

#include "core/settingsfields.h"
#include "screenfixture.h"
#include "screens/workouts.h"

namespace sw::test {
namespace {

// Stands in for the riding scene, so that the move to it can be seen without building the real
// one.
class StubScene : public Scene {};

// The list read from a data folder with one plan in watts, then a row's detail.
class WorkoutDetailTest : public ScreenFixture {
protected:
    WorkoutDetailTest() {
        rt.locations().documents = dir.path();
        rt.scenes().registerScene("trainerGo", [] { return std::make_unique<StubScene>(); });
        std::filesystem::create_directory(dir.file("workouts"));
        // The temporary stream closes at the end of this statement, so the plan is on disk before
        // the list reads it.
        std::ofstream(dir.file("workouts/steady.erg")) << "[COURSE DATA]\n0 180\n10 180\n";
    }

    WorkoutDetail* openRow(int row) {
        go("workouts");
        // The entries have to be delivered before a row can be opened.
        appCore.app.workouts.deliver(true);
        scene<Workouts>("workouts")->openRow(row);
        return scene<WorkoutDetail>("workoutDetail");
    }

    std::string alertText() { return rt.alerts().top() ? rt.alerts().top()->text : ""; }
};

TEST_F(WorkoutDetailTest, RideNeedsAnFtpOnlyForAPlanInSharesOfIt) {
    // FTP 0: the ramp test (row 2) is refused, the plan in watts (row 1) is ridden.
    WorkoutDetail* detail = openRow(2);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->expectedTss(), "---");
    detail->rideWorkout();
    EXPECT_EQ(alertText(), "Please fill FTP in User Information.");
    EXPECT_FALSE(appCore.app.workouts.chosen);
    rt.alerts().press("OK");

    detail = openRow(1);
    EXPECT_EQ(detail->name(), "steady");
    EXPECT_EQ(detail->steps(), QStringList{"0:10:00   180 W"});
    detail->rideWorkout();
    EXPECT_FALSE(rt.alerts().open());
    EXPECT_EQ(rt.scenes().current(), "trainerGo");
    ASSERT_TRUE(appCore.app.workouts.chosen);
    EXPECT_EQ(appCore.app.workouts.chosen->name, "steady");
}

TEST_F(WorkoutDetailTest, RideIsRefusedWhileARideRuns) {
    SettingsEditor(state.decoded).setFtp(250);
    // A paused ride still counts as running. The FTP is set above so that only the ride can be the
    // reason for the refusal.
    state._playing = Playing::Paused;
    WorkoutDetail* detail = openRow(2);
    // 1664 / 3600 × 100 = 46.2, shown as 46.
    EXPECT_EQ(detail->expectedTss(), "46");  // worked by hand: 1664 share² s
    detail->rideWorkout();
    EXPECT_EQ(alertText(), "Stop the ride before starting a plan.");
    EXPECT_EQ(rt.scenes().current(), "workoutDetail");
    EXPECT_FALSE(appCore.app.workouts.chosen);
}

}  // namespace
}  // namespace sw::test
