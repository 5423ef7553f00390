// The mode selection screen: power meter or smart trainer. Showing it tells the host that
// no side is in use and drops every Bluetooth link.
#pragma once

#include "screens/scenecontroller.h"

namespace sw {

class TitleMenu : public sw::SceneController {
    Q_OBJECT

public:
    explicit TitleMenu(AppContext& app) : SceneController(app, "titleMenu", "TitleMenu") {}

    void create() override;
    void didShow() override;

    Q_INVOKABLE void choosePowerMeter();
    Q_INVOKABLE void chooseSmartTrainer();
};

}  // namespace sw
