#include "screens/titlemenu.h"

namespace sw {

void TitleMenu::create() {
    setTexts({"_POWER_METER", "_SMART_TRAINER", "_ANRDROID_app_name"});
    commands().send_to_appVer();
}

void TitleMenu::didShow() {
    state().nowPage = "titleMenu";
    commands().send_to_modeSwitch(0);
    commands().send_to_BLEClean("");
}

void TitleMenu::choosePowerMeter() {
    rt().scenes().gotoScene("mainMenu");
}

void TitleMenu::chooseSmartTrainer() {
    rt().scenes().gotoScene("mainMenu_2");
}

}  // namespace sw
