// Mode selection: power meter or smart trainer.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property TitleMenuController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    Image {
        anchors.fill: parent
        source: "qrc:/pic/BG_full.png"
        // Decoded at the size it is drawn.
        sourceSize.width: screen.sw * Screen.devicePixelRatio
        sourceSize.height: screen.sh * Screen.devicePixelRatio
    }

    // Never drawn: the backdrop at the full size the next screens draw it (the first run's
    // profile), decoded off the UI thread while this screen is up, so that the touch that
    // opens them does not decode it.
    Image {
        visible: false
        source: "qrc:/pic/BG_full.png"
        asynchronous: true
    }

    TitleAndLogo {
        anchors.fill: parent
    }

    Repeater {
        model: [
            { name: "powerMeter", key: "_POWER_METER", buttonY: 0.21, pic: "icon_vantorin",
              picY: 0.36, picH: 0.25 },
            { name: "smartTrainer", key: "_SMART_TRAINER", buttonY: 0.59, pic: "icon_brennaloft",
              picY: 0.74, picH: 0.22 }
        ]
        Item {
            anchors.fill: parent
            id: choice
            required property var modelData
            function choose() {
                if (choice.modelData.name === "powerMeter")
                    screen.controller.choosePowerMeter()
                else
                    screen.controller.chooseSmartTrainer()
            }

            OutlineButton {
                objectName: choice.modelData.name + "Button"
                text: screen.controller.texts.get(choice.modelData.key)
                x: (screen.sw - width) / 2
                y: screen.sh * choice.modelData.buttonY - height / 2
                onReleased: choice.choose()
            }
            Image {
                source: "qrc:/pic/" + choice.modelData.pic + ".png"
                height: screen.sh * choice.modelData.picH
                width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
                x: (screen.sw - width) / 2
                y: screen.sh * choice.modelData.picY - height / 2
                mipmap: true
            }
            Rectangle {
                objectName: choice.modelData.name + "Picture"
                width: screen.sh * 0.3
                height: screen.sh * 0.2
                x: (screen.sw - width) / 2
                y: screen.sh * choice.modelData.picY - height / 2
                color: Colors.touchArea
                opacity: Persistent.testAlpha
                MouseArea {
                    anchors.fill: parent
                    onClicked: choice.choose()
                }
            }
        }
    }

    Text {
        objectName: "appNameValue"
        text: screen.controller.texts.get("_ANRDROID_app_name")
        color: Colors.text
        opacity: 0.8
        font.pixelSize: screen.sh * 0.036
        x: (screen.sw - width) / 2
        y: screen.sh * 0.95 - height / 2
    }

    Text {
        objectName: "simulatedHostValue"
        text: screen.controller.simulatedHostText
        color: Colors.text
        opacity: 0.6
        font.pixelSize: screen.sh * 0.026
        x: (screen.sw - width) / 2
        y: screen.sh * 0.89 - height / 2
    }
}
