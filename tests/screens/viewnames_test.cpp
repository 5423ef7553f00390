// Each scene is shown by the view named after its controller, so that a reader finds the
// QML file of a controller, and the controller of a view, by name alone.
#include <gtest/gtest.h>

#include "core/sceneids.h"
#include "screenfixture.h"

namespace sw::test {
namespace {

class ViewNames : public ScreenFixture {
protected:
    ViewNames() { state.decoded["firstOpen"] = 0; }
};

TEST_F(ViewNames, EveryViewIsNamedAfterItsController) {
    for (const char* name :
         {scene::titleMenu,   scene::profile,         scene::birthPick,       scene::genderPick,
          scene::cmPick,      scene::kgPick,          scene::cirPick,         scene::languagePick,
          scene::mainMenu,    scene::mainMenu_single, scene::result,          scene::result_2,
          scene::blueConnect, scene::mainMenu_2,      scene::spindown,        scene::recode,
          scene::recode_2,    scene::recode_detail,   scene::recode_detail_2, scene::copyright,
          scene::info,        scene::calibration,     scene::trainerGo}) {
        SCOPED_TRACE(name);
        go(name);
        const auto* controller = scene<SceneController>(name);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->sceneName(), name);
        EXPECT_EQ("sw::" + controller->view(), controller->metaObject()->className());
    }
}

}  // namespace
}  // namespace sw::test
