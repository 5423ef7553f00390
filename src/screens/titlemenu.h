// The mode selection screen: power meter or smart trainer. Showing it tells the host that
// no side is in use and drops every Bluetooth link.
#pragma once

#include "core/sceneids.h"
#include "screens/scenecontroller.h"

namespace sw {

class TitleMenu : public sw::SceneController {
    Q_OBJECT
    // "Simulated devices" while the simulated host is in use, so that nobody takes it for
    // real sensors; empty otherwise.
    Q_PROPERTY(QString simulatedHostText READ simulatedHostText NOTIFY textsChanged)

public:
    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s) {}
        Navigation& nav;
    };

    TitleMenu(AppContext& app, Parts parts)
        : SceneController(app, scene::titleMenu, "TitleMenu"), m_parts(parts) {}

    void create() override;
    void didShow() override;

    QString simulatedHostText() const;

    Q_INVOKABLE void choosePowerMeter();
    Q_INVOKABLE void chooseSmartTrainer();

private:
    Parts m_parts;
};

}  // namespace sw
