// The dashboards' navigation tabs in the first three of the seven tab slots: Bluetooth,
// History record and Parameter at 1/6, 3/6 and 5/6 of the width. Each acts when a touch ends
// on it; hidden, they take no touches.
import QtQuick
import Spokewise.Controllers

Item {
    id: tabs
    // The screen whose texts it shows (they notify through the screen, not the texts).
    required property SceneController screen
    signal bluetooth
    signal history
    signal parameter

    width: Persistent.W
    height: Persistent.H
    enabled: visible

    Tab {
        objectName: "bluetoothTab"
        icon: "icon_blue"
        label: tabs.screen.texts.get("_BLUETOOTH")
        centerX: 1 / 6
        onTriggered: tabs.bluetooth()
    }
    Tab {
        objectName: "historyTab"
        icon: "icon_recode"
        label: tabs.screen.texts.get("_HISTORY_RECORD")
        centerX: 3 / 6
        onTriggered: tabs.history()
    }
    Tab {
        objectName: "parameterTab"
        icon: "icon_info"
        label: tabs.screen.texts.get("_PARAMETER")
        centerX: 5 / 6
        onTriggered: tabs.parameter()
    }
}
