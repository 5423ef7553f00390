// The spin-down `spindown`: the header with the back icon, the two information texts, the
// Start button, the status box (status title, target and current speed) and Done, over the
// full-screen background and the logo.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property SpindownController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/BG_full.png"
    }
    TitleAndLogo {
        width: screen.sw
        height: screen.sh
        titleShown: false
        opacity: 0.35
    }

    FitText {
        objectName: "spindownTitle"
        text: screen.controller.header
        width: screen.sw * 0.7
        x: (screen.sw - width) / 2
        y: screen.sh * 0.05 - height / 2
        color: Colors.text
        font.pixelSize: screen.sh * 0.032
        font.bold: true
    }
    BackIcon {
        objectName: "backTab"
        name: screen.controller.texts.get("_BACK")
        size: screen.sw / 7
        onTriggered: screen.controller.back()
    }

    // Wrapped at 80 % of the width and shrunk to fit a third of the height.
    Label {
        objectName: "spinInfo1Value"
        text: screen.controller.texts.get("_SPIN_INFO_1")
        width: screen.sw * 0.8
        height: screen.sh * 0.33
        x: (screen.sw - width) / 2
        y: screen.sh * 0.1
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Colors.text
        font.pixelSize: screen.sh * 0.028
    }

    OutlineButton {
        objectName: "startButton"
        text: screen.controller.texts.get("START_PROCESS")
        textSize: screen.sh * 0.03
        x: (screen.sw - width) / 2
        y: screen.sh * 0.48 - height / 2
        enabled: screen.controller.startable
        opacity: screen.controller.startable ? 1 : 0.4
        onReleased: screen.controller.start()
    }

    Label {
        objectName: "spinInfo2Value"
        text: screen.controller.texts.get("_SPIN_INFO_2")
        width: screen.sw * 0.8
        height: screen.sh * 0.12
        x: (screen.sw - width) / 2
        y: screen.sh * 0.53
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Colors.accent
        font.pixelSize: screen.sh * 0.024
    }

    Rectangle {
        id: statusBox
        width: screen.sw * 0.86
        height: screen.sh * 0.17
        x: (screen.sw - width) / 2
        y: screen.sh * 0.67
        radius: screen.sh * 0.012
        color: Colors.box
        opacity: 0.96

        Column {
            anchors.centerIn: parent
            spacing: screen.sh * 0.01
            FitText {
                objectName: "statusTitle"
                text: screen.controller.statusTitle
                width: screen.sw * 0.8
                color: Colors.darkAccent
                font.pixelSize: screen.sh * 0.028
                font.bold: true
            }
            FitText {
                objectName: "targetSpeedValue"
                text: screen.controller.targetSpeedLine
                width: screen.sw * 0.8
                color: Colors.statusText
                font.pixelSize: screen.sh * 0.024
            }
            FitText {
                objectName: "currentSpeedValue"
                text: screen.controller.currentSpeedLine
                width: screen.sw * 0.8
                color: Colors.statusText
                font.pixelSize: screen.sh * 0.024
            }
        }
    }

    OutlineButton {
        objectName: "doneTab"
        text: screen.controller.texts.get("_DONE")
        textSize: screen.sh * 0.03
        x: (screen.sw - width) / 2
        y: screen.sh * 0.92 - height / 2
        onReleased: screen.controller.done()
    }
}
