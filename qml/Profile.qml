// The profile: six rows of label and white value box, the terms line and the Done tab. The
// content slides up by the controller's lift while the FTP field is edited. A touch catcher
// above every control but the text fields (which, like native fields, lie above it) ends
// input whenever a touch ends, without taking the touch from the control beneath.
import QtQuick
import "components"

Item {
    id: screen
    property var controller
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H
    readonly property real boxX: sw * 0.42
    readonly property real boxW: sw * 0.52
    readonly property real boxH: sh * 0.052
    readonly property real textSize: sh * 0.026
    function rowY(row) { return sh * (0.2 + 0.075 * (row - 1)) }

    component RowLabel: Text {
        x: sw * 0.06
        width: boxX - x - sw * 0.03
        height: boxH
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: sh * 0.014
        font.pixelSize: textSize
        color: "white"
    }

    component Field: TextInput {
        id: input
        required property string key
        height: boxH
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: textSize
        color: "#111a2c"
        selectByMouse: false
        onActiveFocusChanged: {
            if (activeFocus) {
                persistent.setFocusField(objectName)
                controller.fieldBegan(key)
            } else if (persistent.focusField === objectName) {
                persistent.setFocusField("")
            }
        }
        onTextEdited: controller.fieldEdited(key, text)
        onEditingFinished: controller.fieldEnded(key, text)
        onAccepted: controller.fieldSubmitted(key, text)
        // The keyboard goes when the controller (or the app) moves the focus elsewhere.
        Connections {
            target: persistent
            function onFocusFieldChanged() {
                if (input.activeFocus && persistent.focusField !== input.objectName)
                    input.focus = false
            }
        }
    }

    component DownArrow: Image {
        source: "qrc:/pic/icon_down.png"
        width: sourceSize.width * persistent.picScale
        height: sourceSize.height * persistent.picScale
        mipmap: true
    }

    // Sized from the screen metrics, not the parent: the headless window's content item can
    // be unsized when a screenshot is taken.
    Image {
        width: sw
        height: sh
        source: "qrc:/pic/BG_full.png"
    }

    Item {
        id: content
        width: sw
        height: sh
        y: -controller.lift * sh

        // Only the tab band of the frame: BG_full has the status band already.
        Item {
            y: sh * 0.86
            width: sw
            height: sh - y
            clip: true
            Image {
                y: -sh * 0.86
                width: sw
                height: sh
                source: "qrc:/pic/bar.png"
            }
        }

        Text {
            objectName: "userInformationValue"
            text: controller.texts["_USER_INFORMATION"] || ""
            width: sw * 0.9
            x: (sw - width) / 2
            y: sh * 0.1 - height / 2
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: sh * 0.02
            font.pixelSize: sh * 0.04
            font.bold: true
            color: "white"
        }

        Repeater {
            model: [
                { name: "userNameTitle", key: "_USER_NAME", star: true },
                { name: "heightTitle", key: "_HEIGHT", star: true },
                { name: "weightTitle", key: "_Weight", star: true },
                { name: "genderTitle", key: "_GENDER", star: false },
                { name: "dateOfBirthTitle", key: "_DATE_OF_BIRTH", star: false },
                { name: "ftpTitle", key: "_FTP", star: false }
            ]
            Item {
                readonly property real centreY: rowY(index + 1)
                RowLabel {
                    objectName: modelData.name
                    text: (modelData.star ? "*" : "") + (controller.texts[modelData.key] || "")
                    y: parent.centreY - height / 2
                }
                Rectangle {
                    x: boxX
                    y: parent.centreY - height / 2
                    width: boxW
                    height: boxH
                    radius: boxH * 0.18
                    color: "white"
                }
                Rectangle {
                    x: sw * 0.06
                    y: parent.centreY + sh * 0.0375
                    width: sw * 0.88
                    height: 1
                    color: "#7dc3f2"
                    opacity: 0.35
                }
            }
        }

        // The height and weight rows: unit label and the arrow that opens the unit picker.
        Repeater {
            model: [
                { row: 2, unit: "heightUnitValue", arrow: "heightArrow" },
                { row: 3, unit: "weightUnitValue", arrow: "weightArrow" }
            ]
            Item {
                readonly property real centreY: rowY(modelData.row)
                Text {
                    objectName: modelData.unit
                    text: modelData.row === 2 ? controller.heightUnit : controller.weightUnit
                    x: boxX + boxW * 0.56
                    y: parent.centreY - height / 2
                    font.pixelSize: textSize
                    color: "#5a6b85"
                }
                DownArrow {
                    x: boxX + boxW - width - boxW * 0.05
                    y: parent.centreY - height / 2
                }
                Rectangle {
                    objectName: modelData.arrow
                    width: boxW * 0.24
                    height: boxH
                    x: boxX + boxW - width
                    y: parent.centreY - height / 2
                    color: "white"
                    opacity: persistent.testAlpha
                    MouseArea {
                        anchors.fill: parent
                        onClicked: modelData.row === 2 ? controller.openHeightUnit()
                                                       : controller.openWeightUnit()
                    }
                }
            }
        }

        // The gender and birth rows: the whole value box opens the picker.
        Repeater {
            model: [
                { row: 4, box: "genderBox", value: "genderValue" },
                { row: 5, box: "birthBox", value: "dateOfBirthValue" }
            ]
            Item {
                readonly property real centreY: rowY(modelData.row)
                Text {
                    objectName: modelData.value
                    text: modelData.row === 4 ? controller.genderText : controller.birthText
                    x: boxX + boxW * 0.05
                    y: parent.centreY - height / 2
                    width: boxW * 0.72
                    elide: Text.ElideRight
                    font.pixelSize: textSize
                    color: "#111a2c"
                }
                DownArrow {
                    x: boxX + boxW - width - boxW * 0.05
                    y: parent.centreY - height / 2
                }
                Rectangle {
                    objectName: modelData.box
                    x: boxX
                    y: parent.centreY - height / 2
                    width: boxW
                    height: boxH
                    color: "white"
                    opacity: persistent.testAlpha
                    MouseArea {
                        anchors.fill: parent
                        onClicked: modelData.row === 4 ? controller.openGender()
                                                       : controller.openBirth()
                    }
                }
            }
        }

        Text {
            id: terms
            objectName: "bySaveYouAgreeTitle"
            text: controller.texts["_BY_SAVE_YOU_AGREE"] || ""
            width: sw * 0.86
            x: (sw - width) / 2
            y: sh * 0.7 - height / 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: sh * 0.022
            font.underline: true
            color: "#7dc3f2"
        }
        Item {
            objectName: "termsButton"
            x: terms.x + (terms.width - terms.contentWidth) / 2
            y: terms.y
            width: terms.contentWidth
            height: terms.contentHeight
            MouseArea {
                anchors.fill: parent
                onClicked: controller.openTerms()
            }
        }

        Tab {
            objectName: "doneTab"
            icon: "icon_done"
            label: controller.texts["_DONE"] || ""
            centerX: 0.5
            onTriggered: controller.done()
        }

        // Held still on the screen while the content slides; it only watches touches.
        Item {
            objectName: "touchCatcher"
            z: 1
            y: controller.lift * sh
            width: sw
            height: sh
            PointHandler {
                onActiveChanged: if (!active) controller.touchEnded()
            }
        }

        Field {
            objectName: "nameField"
            key: "name"
            z: 2
            x: boxX + boxW * 0.05
            y: rowY(1) - height / 2
            width: boxW * 0.9
            text: controller.nameText
        }
        Field {
            objectName: "heightField"
            key: "height"
            z: 2
            x: boxX + boxW * 0.05
            y: rowY(2) - height / 2
            width: boxW * 0.5
            text: controller.heightText
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Field {
            objectName: "weightField"
            key: "weight"
            z: 2
            x: boxX + boxW * 0.05
            y: rowY(3) - height / 2
            width: boxW * 0.5
            text: controller.weightText
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Field {
            objectName: "ftpField"
            key: "ftp"
            z: 2
            x: boxX + boxW * 0.05
            y: rowY(6) - height / 2
            width: boxW * 0.9
            text: controller.ftpText
            inputMethodHints: Qt.ImhDigitsOnly
        }
    }
}
