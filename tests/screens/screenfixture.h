// A whole app without views: runtime, state, a recording host, the core and the scenes, in
// a fresh data directory. Screen tests drive controllers through it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/corefixture.h"
#include "core/dispatcher.h"
#include "core/loadsave.h"
#include "core/nativehost.h"
#include "core/settings.h"
#include "core/state.h"
#include "runtime/runtime.h"
#include "screens/appcontext.h"
#include "screens/runtimeeffects.h"
#include "screens/scenecontroller.h"
#include "screens/sceneregistry.h"

namespace sw::test {

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture()
        : dir(makeDir()),
          storage({dir, dir, dir}),
          commands(host, state),
          core{state, commands, effects, storage},
          dispatcher(core),
          app{rt, core} {
        // 2026-03-02 10:00:00 UTC; tests run with TZ=UTC.
        rt.wallClock().setMs(1772445600000.0);
        state.decoded = newSettingsDocument();
        state.decoded["circum"] = 2096;
        state.decoded["cirIndex"] = 1;
        state.decoded["switchKmMi"] = 1;
        state.decoded["switchCM"] = 1;
        state.decoded["switchKG"] = 1;
        state.decoded["_language"] = 2;
        state.lang.initial("en");
        registerScenes(rt.scenes(), app);
    }
    ~ScreenFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Delivers a host event now, as between two frames.
    void event(const std::string& mode, const std::string& kt) {
        dispatcher.handlePause(NativeEvent{"pause", mode, kt});
    }
    void go(const std::string& scene) { rt.scenes().gotoScene(scene); }
    template <typename Controller>
    Controller* scene(const std::string& name) {
        return dynamic_cast<Controller*>(rt.scenes().find(name));
    }
    void wait(double ms) { rt.advance(ms); }

    static std::string makeDir() {
        static int counter = 0;
        auto path =
            std::filesystem::temp_directory_path() /
            ("spokewise-screen-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path);
        return path.string();
    }

    Runtime rt;
    AppState state;
    corefx::RecordingHost host;
    std::string dir;
    LoadSave storage;
    RuntimeEffects effects{rt};
    Commands commands;
    CoreContext core;
    Dispatcher dispatcher;
    AppContext app;
};

}  // namespace sw::test
