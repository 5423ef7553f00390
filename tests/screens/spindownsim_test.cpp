/*
 * Plays a complete spin-down between the real screen and a simulated host, in the runtime's own
 * time. Events from the host are queued and handed to the dispatcher between frames. The trainer
 * has to be linked before the screen opens; after start() the test only advances time and watches
 * the title.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "app/appcore.h"
#include "core/settings.h"
#include "host/simdevices.h"
#include "host/simulatedhost.h"
#include "runtime/runtime.h"
#include "screens/spindown.h"

namespace sw::test {
namespace {

// The spin-down against the simulated trainer, with nothing but time passing: the rider
// speeds up past 45 km/h and coasts on each start command, and the trainer answers both
// runs, so the procedure ends by itself.
TEST(SimulatedSpindown, CompletesByItselfOnTheSimulatedTrainer) {
    const auto dir = std::filesystem::temp_directory_path() / "spokewise-spindown-sim";
    // The directory name is fixed, so files left by an interrupted run are cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Runtime rt;
    SimulatedHost host(rt, 7, dir);
    AppCore app(rt, host, {dir.string(), dir.string(), dir.string()});
    std::deque<NativeEvent> events;
    host.setEventSink([&](NativeEvent e) { events.push_back(std::move(e)); });
    rt.setBetweenFrames([&] {
        std::deque<NativeEvent> batch;
        // Handling an event may make the host emit another, and appending to a deque while looping
        // over it invalidates the iterators. After the swap new events go into the emptied queue
        // and wait for the next round.
        batch.swap(events);
        for (const NativeEvent& e : batch) app.core.dispatcher.handlePause(e);
    });
    AppState& state = app.core.state;
    state.decoded = completedSettingsDocument(2);
    state.lang.initial("en");

    const auto& devices = simDevices();
    const auto trainer = std::find_if(devices.begin(), devices.end(), [](const SimDevice& d) {
        return d.kind == DeviceKind::Trainer;
    });
    ASSERT_NE(trainer, devices.end());
    app.core.commands.send_to_BLE_new(trainer->uid);
    rt.advance(3000);
    // Checked here so that a failed link shows up as such and not as a procedure that never ends.
    ASSERT_TRUE(host.linked(trainer->uid));

    rt.scenes().gotoScene("spindown");
    auto* spindown = dynamic_cast<Spindown*>(rt.scenes().find("spindown"));
    ASSERT_NE(spindown, nullptr);
    spindown->start();
    int highest = 0;
    // The limit of 600 one-second steps ends a stuck procedure; `highest` then tells in the
    // failure message how far it came.
    for (int second = 0; second < 600 && spindown->statusTitle() != "Successfully"; ++second) {
        rt.advance(1000);
        highest = std::max(highest, spindown->status());
    }
    EXPECT_EQ(spindown->status(), 6);
    EXPECT_EQ(spindown->statusTitle(), "Successfully") << "reached status " << highest;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sw::test
