// The Home and Share tabs of the screens that show a stored ride, at 1/6 and 5/6 of the width.
// Each acts when a touch ends on it.
import QtQuick
import Spokewise.Controllers

Item {
    id: tabs
    // The screen's controller, for its texts.
    required property SceneController controller
    property string homeIcon: "icon_home"
    signal home
    signal share

    width: Persistent.W
    height: Persistent.H

    Tab {
        objectName: "homeTab"
        icon: tabs.homeIcon
        label: tabs.controller.texts.get("_HOME")
        centerX: 1 / 6
        onTriggered: tabs.home()
    }
    Tab {
        objectName: "shareTab"
        icon: "icon_share"
        label: tabs.controller.texts.get("_SHARE")
        centerX: 5 / 6
        onTriggered: tabs.share()
    }
}
