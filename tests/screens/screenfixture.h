// A whole app without views: the app core over a runtime and a recording host, in a fresh
// data directory. Screen tests drive controllers through it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/appcore.h"
#include "core/nativehost.h"
#include "core/rideclock.h"
#include "core/settings.h"
#include "core/state.h"
#include "host/recordinghost.h"
#include "runtime/runtime.h"
#include "screens/scenecontroller.h"

namespace sw::test {

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() : dir(makeDir()), appCore(rt, host, {dir, dir, dir}) {
        // 2026-03-02 10:00:00 UTC; tests run with TZ=UTC.
        rt.wallClock().setMs(1772445600000.0);
        state.decoded = completedSettingsDocument(2);
        state.lang.initial("en");
    }
    ~ScreenFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Delivers a host event now, as between two frames.
    void event(const std::string& mode, const std::string& kt) {
        appCore.core.dispatcher.handlePause(NativeEvent{"pause", mode, kt});
    }
    void go(const std::string& scene) { rt.scenes().gotoScene(scene); }
    template <typename Controller>
    Controller* scene(const std::string& name) {
        return dynamic_cast<Controller*>(rt.scenes().find(name));
    }
    void wait(double ms) { rt.advance(ms); }
    // The app's one-second tick, as the app runs it.
    void startTick() {
        TweenSpec spec;
        spec.durationMs = 1000;
        spec.onComplete = [this] {
            rideTick(state, rt.wallClock().seconds());
            startTick();
        };
        rt.tweens().start(std::move(spec));
    }

    static std::string makeDir() {
        static int counter = 0;
        auto path =
            std::filesystem::temp_directory_path() /
            ("spokewise-screen-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path);
        return path.string();
    }

    Runtime rt;
    RecordingHost host;
    std::string dir;
    AppCore appCore;
    AppState& state = appCore.core.state;
    const LoadSave& storage = appCore.core.storage;
};

}  // namespace sw::test
