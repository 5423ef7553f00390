// A ride on the simulated host for the benchmarks: the app without views over the simulated
// host, its events delivered between frames as the window delivers them, the chosen devices
// linked, the one-second tick running and a power-meter ride started (with GPS), its sample
// log in a fresh folder under the temporary directory that goes with it.
#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/appcore.h"
#include "core/rideclock.h"
#include "core/ridecontrol.h"
#include "core/settings.h"
#include "host/simulatedhost.h"
#include "runtime/runtime.h"

namespace sw {

struct SimulatedRide {
    SimulatedRide(std::initializer_list<DeviceKind> linked, const std::string& folder)
        : dir(std::filesystem::temp_directory_path() / folder),
          host(rt, 1, dir),
          app(rt, host, {dir.string(), dir.string(), dir.string()}) {
        std::filesystem::create_directories(dir);
        rt.wallClock().setMs(1772445600000.0);
        host.setEventSink([this](NativeEvent event) { events.push_back(std::move(event)); });
        rt.setBetweenFrames([this] {
            std::deque<NativeEvent> batch;
            batch.swap(events);
            for (const NativeEvent& event : batch) app.core.dispatcher.handlePause(event);
        });
        loadSettings(app.core.ctx, "en_US", "20260302100000");
        host.start();
        for (const SimDevice& device : simDevices())
            for (const DeviceKind kind : linked)
                if (device.kind == kind) host.command("BLE_newConnant", device.uid);
        rt.advance(3000);
        state.nowMenu = 1;
        ridePlay(app.core.ctx, RideKind::PowerMeter);
        rt.timers().after(
            1000, [this] { rideTick(state, rt.wallClock().seconds()); }, 0);
    }
    ~SimulatedRide() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    SimulatedRide(const SimulatedRide&) = delete;
    SimulatedRide& operator=(const SimulatedRide&) = delete;

    std::filesystem::path dir;
    Runtime rt;
    SimulatedHost host;
    AppCore app;
    AppState& state = app.core.state;
    std::deque<NativeEvent> events;
};

}  // namespace sw
