#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>

#include "app/appcore.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "host/simdevices.h"
#include "host/simulatedhost.h"
#include "runtime/runtime.h"
#include "screens/trainergo.h"
#include "screens/workoutdetail.h"
#include "screens/workouts.h"

namespace sw::test {
namespace {

// The simulated devices, with each ERG target the app asks for kept by the riding second it
// went out in.
class LoggedHost : public NativeHost {
public:
    explicit LoggedHost(SimulatedHost& inner) : m_inner(inner) {}
    nlohmann::json command(const std::string& mode,
                           const std::optional<nlohmann::json>& text) override {
        if (mode == "ERG_SIM" && text && text->is_string()) {
            const std::string hex = text->get<std::string>();
            if (hex.size() == 6 && hex.rfind("05", 0) == 0)
                targets.push_back({*seconds, std::stoi(hex.substr(4, 2), nullptr, 16) * 256 +
                                                 std::stoi(hex.substr(2, 2), nullptr, 16)});
            else
                others.push_back(hex);
        }
        return m_inner.command(mode, text);
    }
    struct Target {
        double second;
        int watts;
    };
    std::vector<Target> targets;
    std::vector<std::string> others;
    const double* seconds = nullptr;  // the ride's riding seconds

private:
    SimulatedHost& m_inner;
};

// The rider's path on the simulated trainer at FTP 250: the plan chosen from the list, ridden
// from Play: a ramp from 40 to 80 % over 60 s, 60 s at 90 %, then 30 s at 120 % and 30 s at
// 50 %.
class SimulatedWorkout : public ::testing::Test {
protected:
    SimulatedWorkout()
        : dir(std::filesystem::temp_directory_path() / "spokewise-workout-sim"),
          host(rt, 7, prepared(dir)),
          app(rt, logged, {dir.string(), dir.string(), dir.string()}) {
        // The simulated host posts to this test, which delivers between frames.
        host.setEventSink([this](NativeEvent e) { events.push_back(std::move(e)); });
        rt.setBetweenFrames([this] {
            std::deque<NativeEvent> batch;
            batch.swap(events);
            for (const NativeEvent& e : batch) app.core.dispatcher.handlePause(e);
        });
        logged.seconds = &state.workoutSeconds;
        rt.locations().documents = dir.string();
        state.decoded = completedSettingsDocument(2);
        SettingsEditor(state.decoded).setFtp(250);
        state.lang.initial("en");
        app.startTick();
        const auto& devices = simDevices();
        const auto trainer = std::find_if(devices.begin(), devices.end(), [](const SimDevice& d) {
            return d.kind == DeviceKind::Trainer;
        });
        app.core.commands.send_to_BLE_new(trainer->uid);
        rt.advance(3000);
    }
    ~SimulatedWorkout() override { std::filesystem::remove_all(dir); }

    static const std::filesystem::path& prepared(const std::filesystem::path& dir) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "workouts");
        std::filesystem::copy_file(SW_TEST_DATA "/workouts/three-step.zwo",
                                   dir / "workouts/three-step.zwo");
        return dir;
    }

    TrainerGo* chooseAndPlay() {
        rt.scenes().gotoScene("workouts");
        app.app.workouts.deliver(true);
        dynamic_cast<Workouts*>(rt.scenes().find("workouts"))->openRow(1);
        dynamic_cast<WorkoutDetail*>(rt.scenes().find("workoutDetail"))->rideWorkout();
        auto* go = dynamic_cast<TrainerGo*>(rt.scenes().find("trainerGo"));
        go->ride()->play();
        rt.advance(Runtime::kFrameMs);
        return go;
    }

    // Until the ride's clock (whole seconds) shows `second`.
    void rideTo(double second) {
        while (state.workoutSeconds < second) rt.advance(Runtime::kFrameMs);
    }

    // The last target asked for at or before riding second `second`.
    int targetAt(double second) const {
        int watts = -1;
        for (const auto& t : logged.targets)
            if (t.second <= second) watts = t.watts;
        return watts;
    }

    std::filesystem::path dir;
    Runtime rt;
    SimulatedHost host;
    LoggedHost logged{host};
    AppCore app;
    AppState& state = app.core.state;
    std::deque<NativeEvent> events;
};

TEST_F(SimulatedWorkout, RidesThePlanInErgToItsEnd) {
    TrainerGo* go = chooseAndPlay();
    ASSERT_TRUE(go->planDriving());

    // The ramp, second by second: FTP × share, interpolated and rounded.
    for (const auto& [second, watts] :
         std::map<double, int>{{0, 100}, {1, 102}, {30, 150}, {59, 198}}) {
        rideTo(second);
        EXPECT_EQ(targetAt(second), watts) << "second " << second;
    }
    // A request only when the whole-watt target changes, so at most one a second.
    rideTo(60);
    for (std::size_t i = 1; i < logged.targets.size(); ++i) {
        EXPECT_NE(logged.targets[i].watts, logged.targets[i - 1].watts);
        EXPECT_GT(logged.targets[i].second, logged.targets[i - 1].second);
    }
    EXPECT_EQ(targetAt(60), 225);
    EXPECT_EQ(go->planTarget(), "225");
    EXPECT_EQ(go->planStepLeft(), "0:01:00");
    EXPECT_EQ(go->planNext(), "120 %");

    // 5 s into the steady step the trainer holds its target.
    rideTo(65);
    EXPECT_NEAR(state.resisPower, 225, 225 * 0.05);

    // A pause holds the plan and sends nothing; the resume asks for the target again.
    rideTo(100);
    go->ride()->pause();
    const std::size_t sent = logged.targets.size();
    rt.advance(20000);
    EXPECT_EQ(logged.targets.size(), sent);
    EXPECT_EQ(go->planLeft(), "0:01:20");
    go->ride()->resume();
    rt.advance(100);
    ASSERT_EQ(logged.targets.size(), sent + 1);
    EXPECT_EQ(logged.targets.back().watts, 225);

    // The on interval, then the intensity up and a skip: each changes the next request.
    rideTo(125);
    EXPECT_EQ(targetAt(125), 300);
    EXPECT_NEAR(state.resisPower, 300, 300 * 0.05);
    go->intensityUp();
    EXPECT_EQ(go->planIntensity(), "105 %");
    EXPECT_EQ(logged.targets.back().watts, 315);
    go->skipStep();
    EXPECT_EQ(logged.targets.back().watts, 131);  // 125 W × 1.05
    EXPECT_EQ(go->planStepLeft(), "0:00:30");
    rideTo(135);
    EXPECT_NEAR(state.resisPower, 131, 131 * 0.05);

    // The end: complete, and the last target holds.
    rideTo(170);
    EXPECT_TRUE(go->planComplete());
    EXPECT_EQ(go->planNext(), "Workout complete!");
    EXPECT_EQ(logged.targets.back().watts, 131);
    EXPECT_EQ(go->planLeft(), "0:00:00");
    EXPECT_TRUE(logged.others.empty());  // never another request than a target

    // A trainer linked again gets the target again.
    const std::size_t before = logged.targets.size();
    callSlot(state.trainerLinked_back);
    rt.advance(Runtime::kFrameMs);
    ASSERT_EQ(logged.targets.size(), before + 1);
    EXPECT_EQ(logged.targets.back().watts, 131);
}

}  // namespace
}  // namespace sw::test
