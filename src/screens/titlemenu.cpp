#include "screens/titlemenu.h"

#include "core/sceneids.h"

namespace sw {

void TitleMenu::create() {
    setTexts({"_POWER_METER", "_SMART_TRAINER", "_ANRDROID_app_name", "SIMULATED_DEVICES"});
    commands().send_to_appVer();
}

void TitleMenu::didShow() {
    m_parts.nav.nowPage = scene::titleMenu;
    commands().send_to_modeSwitch(kNoSide);
    commands().send_to_BLEClean("");
}

QString TitleMenu::simulatedHostText() const {
    return m_app.simulatedHost ? text("SIMULATED_DEVICES") : QString();
}

// Every link was dropped when this screen showed: the side's remembered devices come back.
void TitleMenu::choosePowerMeter() {
    core().linkRememberedDevices(kPowerMeterSide);
    rt().scenes().gotoScene(scene::mainMenu);
}

void TitleMenu::chooseSmartTrainer() {
    core().linkRememberedDevices(kTrainerSide);
    rt().scenes().gotoScene(scene::mainMenu_2);
}

}  // namespace sw
