// The app without views (support/viewlessapp.h) as a test: screen tests drive controllers
// through it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/nativehost.h"
#include "screens/scenecontroller.h"
#include "support/viewlessapp.h"

namespace sw::test {

class ScreenFixture : public ::testing::Test, protected support::ViewlessApp {
protected:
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
    void startTick() { appCore.startTick(); }
};

}  // namespace sw::test
