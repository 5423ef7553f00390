// Device information: the heading, five rows of title and value on a panel, the notice link,
// the calibration (or spin-down) and firmware update buttons with the update's status, the
// line of the firmware the app carries, and the Back, Language and User Info tabs. The
// backdrop, title and logo of the persistent layer show through.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property DeviceInfoController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real rowHeight: sh * 0.062
    readonly property real rowsTop: sh * 0.22
    readonly property real textSize: sh * 0.024

    Label {
        objectName: "informationTitle"
        text: screen.controller.texts.get("_INFORMATION")
        width: screen.sw * 0.9
        x: (screen.sw - width) / 2
        y: screen.sh * 0.175 - height / 2
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.02
        font.pixelSize: screen.sh * 0.036
        font.bold: true
        color: Colors.text
    }

    Rectangle {
        x: screen.sw * 0.05
        y: screen.rowsTop - screen.sh * 0.008
        width: screen.sw * 0.9
        height: screen.rowHeight * 5 + screen.sh * 0.016
        radius: screen.sw * 0.035
        color: Colors.infoPanel
        opacity: 0.72
        border.width: 1
        border.color: Colors.accentEdge
    }

    Repeater {
        model: [
            { name: "appVersion", key: "_APP_VERSION" },
            { name: "deviceName", key: "_DEVICE_NAME" },
            { name: "manuFacturer", key: "_MANU_FACTURER" },
            { name: "firmwareVersion", key: "_FIRMWARE_VERSION" },
            { name: "hardwareVersion", key: "_HARDWARE_VERSION" }
        ]
        Item {
            id: row
            required property int index
            required property var modelData
            readonly property var values: [screen.controller.appVersion,
                screen.controller.deviceName, screen.controller.manufacturer,
                screen.controller.firmwareVersion, screen.controller.hardwareVersion]
            x: screen.sw * 0.05
            y: screen.rowsTop + index * screen.rowHeight
            width: screen.sw * 0.9
            height: screen.rowHeight

            Label {
                objectName: row.modelData.name + "Title"
                text: screen.controller.texts.get(row.modelData.key)
                x: screen.sw * 0.04
                width: screen.sw * 0.46
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: screen.sh * 0.012
                font.pixelSize: screen.textSize
                color: Colors.accent
            }
            // Scaled down, never up, to fit 3/10 of the width, but never below 60 % of the
            // row's size: beyond that elided in the middle, and whole in an alert on a tap.
            Label {
                objectName: row.modelData.name + "Value"
                text: row.values[row.index]
                x: parent.width - screen.sw * 0.04 - width
                width: screen.sw * 0.3
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.ceil(screen.textSize * 0.6)
                font.pixelSize: screen.textSize
                elide: Text.ElideMiddle
                color: Colors.text
                TouchArea {
                    anchors.fill: parent
                    name: screen.controller.texts.get(row.modelData.key)
                    description: row.values[row.index]
                    onActivated: screen.controller.showValue(row.index)
                }
            }
            Rectangle {
                visible: row.index < 4
                x: screen.sw * 0.04
                y: parent.height - height
                width: parent.width - 2 * x
                height: 1
                color: Colors.accent
                opacity: 0.3
            }
        }
    }

    Label {
        objectName: "copyrightLink"
        text: screen.controller.texts.get("_COPYRIGHT_NOTICE")
        x: (screen.sw - width) / 2
        y: screen.sh * 0.575 - height / 2
        width: Math.min(implicitWidth, screen.sw * 0.9)
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.012
        font.pixelSize: screen.sh * 0.022
        font.underline: true
        color: Colors.accent
        TouchArea {
            anchors.fill: parent
            name: parent.text
            role: Accessible.Link
            onActivated: screen.controller.openCopyright()
        }
    }

    OutlineButton {
        objectName: screen.controller.trainerSide ? "spindownButton" : "calibrationButton"
        text: screen.controller.texts.get(screen.controller.trainerSide ? "_SPINDOWN"
                                                                          : "_CALIBRATION")
        textSize: screen.sh * 0.028
        x: (screen.sw - width) / 2
        y: screen.sh * 0.645 - height / 2
        onReleased: screen.controller.openCalibration()
    }

    // The button and the status at its right are centred together, so that a long status
    // moves the button aside rather than running off the screen.
    OutlineButton {
        id: updateButton
        objectName: "firmwareUpdateButton"
        readonly property real gap: status.text.length > 0 ? screen.sw * 0.025 : 0
        text: screen.controller.texts.get("_FIRMWARE_UPDATE")
        textSize: screen.sh * 0.028
        x: Math.max(screen.sw * 0.03, (screen.sw - width - gap - status.implicitWidth) / 2)
        y: screen.sh * 0.725 - height / 2
        onReleased: screen.controller.updateFirmware()
    }
    Label {
        id: status
        objectName: "firmwareUpdateStatusValue"
        text: screen.controller.updateStatus
        x: updateButton.x + updateButton.width + updateButton.gap
        width: Math.max(0, Math.min(implicitWidth, screen.sw * 0.97 - x))
        anchors.verticalCenter: updateButton.verticalCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 4
        font.pixelSize: screen.sh * 0.022
        color: Colors.accent
    }

    Label {
        objectName: "packagedFirmwareValue"
        text: screen.controller.packagedFirmware
        width: screen.sw * 0.9
        x: (screen.sw - width) / 2
        y: screen.sh * 0.8 - height / 2
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.012
        font.pixelSize: screen.sh * 0.02
        color: Colors.text
        opacity: 0.75
    }

    Tab {
        objectName: "backTab"
        icon: "icon_back"
        label: screen.controller.texts.get("_BACK")
        centerX: 1 / 6
        onTriggered: screen.controller.goBack()
    }
    Tab {
        objectName: "languageTab"
        label: screen.controller.texts.get("_LANGUAGE")
        centerX: 3 / 6
        onTriggered: screen.controller.openLanguage()
    }
    Tab {
        objectName: "userInfoTab"
        icon: "icon_user"
        label: screen.controller.texts.get("_USER_INFO")
        centerX: 5 / 6
        onTriggered: screen.controller.openUserInfo()
    }
}
