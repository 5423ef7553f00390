// Mode selection: power meter or smart trainer.
import QtQuick
import "components"

Item {
    id: screen
    property var controller
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H

    Image {
        anchors.fill: parent
        source: "qrc:/pic/BG_full.png"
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
            readonly property var choice: modelData
            function choose() {
                if (choice.name === "powerMeter")
                    controller.choosePowerMeter()
                else
                    controller.chooseSmartTrainer()
            }

            OutlineButton {
                objectName: choice.name + "Button"
                text: controller.texts[choice.key] || ""
                x: (sw - width) / 2
                y: sh * choice.buttonY - height / 2
                onReleased: parent.choose()
            }
            Image {
                source: "qrc:/pic/" + choice.pic + ".png"
                height: sh * choice.picH
                width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
                x: (sw - width) / 2
                y: sh * choice.picY - height / 2
                mipmap: true
            }
            Rectangle {
                objectName: choice.name + "Picture"
                width: sh * 0.3
                height: sh * 0.2
                x: (sw - width) / 2
                y: sh * choice.picY - height / 2
                color: "white"
                opacity: persistent.testAlpha
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.parent.choose()
                }
            }
        }
    }

    Text {
        objectName: "appNameValue"
        text: controller.texts["_ANRDROID_app_name"] || ""
        color: "white"
        opacity: 0.8
        font.pixelSize: sh * 0.036
        x: (sw - width) / 2
        y: sh * 0.95 - height / 2
    }
}
