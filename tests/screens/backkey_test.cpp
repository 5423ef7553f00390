// The Esc key of the desktop window: on every screen it does what the screen's back control
// does, through the scene list as the window calls it, and nothing where the screen has none or
// a dialog covers it.
#include <gtest/gtest.h>

#include "screenfixture.h"
#include "screens/blueconnect.h"
#include "screens/powerdashboard.h"
#include "screens/scenelist.h"
#include "screens/trainerdashboard.h"

namespace sw::test {
namespace {

class BackKey : public ScreenFixture {
protected:
    BackKey() {
        state.decoded["firstOpen"] = 0;
        rt.scenes().setObserver(&list);
    }
    ~BackKey() override { rt.scenes().setObserver(nullptr); }
    // Shows `scene` coming from `from`, then presses Esc.
    std::string escFrom(const std::string& scene, const std::string& from = "titleMenu") {
        go(from);
        wait(600);
        go(scene);
        wait(600);
        list.backKey();
        wait(600);
        return rt.scenes().current();
    }
    SceneList list;
};

TEST_F(BackKey, DoesWhatTheBackControlDoes) {
    state.nowMenu = 1;
    const struct {
        const char* scene;
        const char* after;
    } cases[] = {
        {"mainMenu", "titleMenu"},  // backIcon
        {"mainMenu_single", "titleMenu"},
        {"mainMenu_2", "titleMenu"},
        {"trainerGo", "mainMenu_2"},
        {"blueConnect", "mainMenu"},  // backTab
        {"recode", "mainMenu"},
        {"spindown", "info"},
        {"info", "mainMenu"},
        {"genderPick", "profile"},
        {"languagePick", "info"},
        {"result", "mainMenu"},  // homeTab
        {"recode_detail", "recode"},
        // No back control: Esc does nothing.
        {"titleMenu", "titleMenu"},
        {"profile", "profile"},
        {"copyright", "copyright"},
        {"calibration", "calibration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(escFrom(c.scene, "mainMenu"), c.after);
    }
}

TEST_F(BackKey, DoesNothingWhileADialogCoversTheBackControl) {
    go("mainMenu");
    wait(600);
    auto* dashboard = scene<PowerDashboard>("mainMenu");
    ASSERT_NE(dashboard, nullptr);
    dashboard->ride()->play();
    dashboard->ride()->stop();
    ASSERT_TRUE(dashboard->ride()->dialogOpen());
    list.backKey();
    wait(600);
    EXPECT_EQ(rt.scenes().current(), "mainMenu");
    dashboard->ride()->cancelEnd();
    list.backKey();
    wait(600);
    EXPECT_EQ(rt.scenes().current(), "titleMenu");

    // The trainer dashboard's circumference window.
    go("mainMenu_2");
    wait(600);
    auto* trainer = scene<TrainerDashboard>("mainMenu_2");
    ASSERT_NE(trainer, nullptr);
    trainer->openWindow();
    list.backKey();
    wait(600);
    EXPECT_EQ(rt.scenes().current(), "mainMenu_2");
}

}  // namespace
}  // namespace sw::test
