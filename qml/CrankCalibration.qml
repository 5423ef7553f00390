// Crank calibration: the title, the Offset button, the message area, the progress block (bar
// with its percentage, two dim labels under it) and Close. The screen has no background of
// its own, so the waiting overlay beneath it darkens what shows through and swallows the
// touches that miss the controls.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property CrankCalibrationController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real barWidth: sw * 0.66
    readonly property real barX: sw * 0.1

    Label {
        objectName: "calibrationTitle"
        text: screen.controller.texts.get("_CALIBRATION")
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

    OutlineButton {
        objectName: "offsetButton"
        text: screen.controller.texts.get("_OFFSET")
        textSize: screen.sh * 0.03
        x: (screen.sw - width) / 2
        y: screen.sh * 0.29 - height / 2
        onReleased: screen.controller.offset()
    }

    Label {
        objectName: "messageValue"
        text: screen.controller.message
        width: screen.sw * 0.8
        x: (screen.sw - width) / 2
        y: screen.sh * 0.36
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        font.pixelSize: screen.sh * 0.026
        color: Colors.text
    }

    Label {
        objectName: "progressTitle"
        text: screen.controller.texts.get("_CALIBRATION")
        x: screen.barX
        width: screen.sw * 0.8
        y: screen.sh * 0.58 - height / 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.012
        font.pixelSize: screen.sh * 0.024
        color: Colors.accent
    }
    Rectangle {
        objectName: "progressBar"
        x: screen.barX
        y: screen.sh * 0.63 - height / 2
        width: screen.barWidth
        height: screen.sh * 0.018
        radius: height / 2
        color: Colors.progressTrack
        Rectangle {
            width: parent.width * screen.controller.fill
            height: parent.height
            radius: parent.radius
            color: Colors.progressFill
        }
    }
    Label {
        objectName: "percentValue"
        text: screen.controller.percent
        x: screen.barX + screen.barWidth + screen.sw * 0.03
        y: screen.sh * 0.63 - height / 2
        font.pixelSize: screen.sh * 0.024
        color: Colors.text
    }
    Repeater {
        model: [
            { name: "resultTitle", key: "RESULT", at: 0 },
            { name: "offsetTitle", key: "_OFFSET", at: 1 }
        ]
        Label {
            required property var modelData
            objectName: modelData.name
            text: screen.controller.texts.get(modelData.key)
            x: modelData.at === 0 ? screen.barX : screen.barX + screen.barWidth - width
            y: screen.sh * 0.665
            font.pixelSize: screen.sh * 0.02
            color: Colors.text
            opacity: 0.5
        }
    }

    Tab {
        objectName: "closeTab"
        icon: "icon_close"
        label: screen.controller.texts.get("_CLOSE")
        centerX: 0.5
        onTriggered: screen.controller.close()
    }
}
