// The profile: six rows of label and white value box, the terms line and the Done tab. The
// content slides up by the controller's lift while the FTP field is edited under an on-screen
// keyboard, which the platform's input method reports. A touch catcher
// above every control but the text fields (which, like native fields, lie above it) ends
// input whenever a touch ends, without taking the touch from the control beneath.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property ProfileController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real boxX: screen.sw * 0.42
    readonly property real boxW: screen.sw * 0.52
    readonly property real boxH: screen.sh * 0.052
    readonly property real textSize: screen.sh * 0.026
    function rowY(row) { return screen.sh * (0.2 + 0.075 * (row - 1)) }

    readonly property bool keyboardShown: Qt.inputMethod.visible // qmllint disable type
    onKeyboardShownChanged: screen.controller.keyboardShown(screen.keyboardShown)
    Component.onCompleted: screen.controller.keyboardShown(screen.keyboardShown)

    component RowLabel: Text {
        x: screen.sw * 0.06
        width: screen.boxX - x - screen.sw * 0.03
        height: screen.boxH
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.014
        font.pixelSize: screen.textSize
        color: Colors.text
    }

    component Field: EntryField {
        required property string key
        height: screen.boxH
        font.pixelSize: screen.textSize
        color: Colors.inkText
        onBegan: screen.controller.fieldBegan(key)
        onEdited: text => screen.controller.fieldEdited(key, text)
        onEnded: text => screen.controller.fieldEnded(key, text)
        onSubmitted: text => screen.controller.fieldSubmitted(key, text)
    }

    component DownArrow: Image {
        source: "qrc:/pic/icon_down.png"
        width: sourceSize.width * Persistent.picScale
        height: sourceSize.height * Persistent.picScale
        mipmap: true
    }

    // Sized from the screen metrics, not the parent: the headless window's content item can
    // be unsized when a screenshot is taken.
    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/BG_full.png"
    }

    Item {
        id: content
        width: screen.sw
        height: screen.sh
        y: -screen.controller.lift * screen.sh

        // Only the tab band of the frame: BG_full has the status band already.
        Item {
            y: screen.sh * 0.86
            width: screen.sw
            height: screen.sh - y
            clip: true
            Image {
                y: -screen.sh * 0.86
                width: screen.sw
                height: screen.sh
                source: "qrc:/pic/bar.png"
            }
        }

        Label {
            objectName: "userInformationValue"
            text: screen.controller.texts.get("_USER_INFORMATION")
            width: screen.sw * 0.9
            x: (screen.sw - width) / 2
            y: screen.sh * 0.1 - height / 2
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: screen.sh * 0.02
            font.pixelSize: screen.sh * 0.04
            font.bold: true
            color: Colors.text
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
                id: labelRow
                required property int index
                required property var modelData
                readonly property real centreY: screen.rowY(index + 1)
                RowLabel {
                    objectName: labelRow.modelData.name
                    text: (labelRow.modelData.star ? "*" : "")
                          + screen.controller.texts.get(labelRow.modelData.key)
                    y: parent.centreY - height / 2
                }
                Rectangle {
                    x: screen.boxX
                    y: parent.centreY - height / 2
                    width: screen.boxW
                    height: screen.boxH
                    radius: screen.boxH * 0.18
                    color: Colors.box
                }
                Rectangle {
                    x: screen.sw * 0.06
                    y: parent.centreY + screen.sh * 0.0375
                    width: screen.sw * 0.88
                    height: 1
                    color: Colors.accent
                    opacity: 0.35
                }
            }
        }

        // The fields come first in the Tab order, FTP after the pickers above it (their
        // stacking is their z, not their place here).
        Field {
            objectName: "nameField"
            key: "name"
            Accessible.name: screen.controller.texts.get("_USER_NAME")
            z: 2
            x: screen.boxX + screen.boxW * 0.05
            y: screen.rowY(1) - height / 2
            width: screen.boxW * 0.9
            text: screen.controller.nameText
        }
        Field {
            objectName: "heightField"
            key: "height"
            Accessible.name: screen.controller.texts.get("_HEIGHT")
            z: 2
            x: screen.boxX + screen.boxW * 0.05
            y: screen.rowY(2) - height / 2
            width: screen.boxW * 0.5
            text: screen.controller.heightText
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Field {
            objectName: "weightField"
            key: "weight"
            Accessible.name: screen.controller.texts.get("_Weight")
            z: 2
            x: screen.boxX + screen.boxW * 0.05
            y: screen.rowY(3) - height / 2
            width: screen.boxW * 0.5
            text: screen.controller.weightText
            inputMethodHints: Qt.ImhDigitsOnly
        }

        // The height and weight rows: unit label and the arrow that opens the unit picker.
        Repeater {
            model: [
                { row: 2, unit: "heightUnitValue", arrow: "heightArrow" },
                { row: 3, unit: "weightUnitValue", arrow: "weightArrow" }
            ]
            Item {
                id: unitRow
                required property var modelData
                readonly property real centreY: screen.rowY(modelData.row)
                Label {
                    objectName: unitRow.modelData.unit
                    text: unitRow.modelData.row === 2 ? screen.controller.heightUnit
                                                      : screen.controller.weightUnit
                    x: screen.boxX + screen.boxW * 0.56
                    y: parent.centreY - height / 2
                    font.pixelSize: screen.textSize
                    color: Colors.unitText
                }
                DownArrow {
                    x: screen.boxX + screen.boxW - width - screen.boxW * 0.05
                    y: parent.centreY - height / 2
                }
                Rectangle {
                    objectName: unitRow.modelData.arrow
                    width: screen.boxW * 0.24
                    height: screen.boxH
                    x: screen.boxX + screen.boxW - width
                    y: parent.centreY - height / 2
                    color: Colors.touchArea
                    opacity: Persistent.testAlpha
                    TouchArea {
                        anchors.fill: parent
                        name: unitRow.modelData.row === 2 ? screen.controller.heightUnit
                                                          : screen.controller.weightUnit
                        description: screen.controller.texts.get(unitRow.modelData.row === 2
                                                                 ? "_HEIGHT" : "_Weight")
                        onActivated: unitRow.modelData.row === 2
                                     ? screen.controller.openHeightUnit()
                                     : screen.controller.openWeightUnit()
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
                id: pickRow
                required property var modelData
                readonly property real centreY: screen.rowY(modelData.row)
                Label {
                    objectName: pickRow.modelData.value
                    text: pickRow.modelData.row === 4 ? screen.controller.genderText
                                                      : screen.controller.birthText
                    x: screen.boxX + screen.boxW * 0.05
                    y: parent.centreY - height / 2
                    width: screen.boxW * 0.72
                    elide: Text.ElideRight
                    font.pixelSize: screen.textSize
                    color: Colors.inkText
                }
                DownArrow {
                    x: screen.boxX + screen.boxW - width - screen.boxW * 0.05
                    y: parent.centreY - height / 2
                }
                Rectangle {
                    objectName: pickRow.modelData.box
                    x: screen.boxX
                    y: parent.centreY - height / 2
                    width: screen.boxW
                    height: screen.boxH
                    color: Colors.touchArea
                    opacity: Persistent.testAlpha
                    TouchArea {
                        anchors.fill: parent
                        name: screen.controller.texts.get(pickRow.modelData.row === 4
                                                          ? "_GENDER" : "_DATE_OF_BIRTH")
                        description: pickRow.modelData.row === 4 ? screen.controller.genderText
                                                                 : screen.controller.birthText
                        onActivated: pickRow.modelData.row === 4 ? screen.controller.openGender()
                                                                 : screen.controller.openBirth()
                    }
                }
            }
        }

        Field {
            objectName: "ftpField"
            key: "ftp"
            Accessible.name: screen.controller.texts.get("_FTP")
            z: 2
            x: screen.boxX + screen.boxW * 0.05
            y: screen.rowY(6) - height / 2
            width: screen.boxW * 0.9
            text: screen.controller.ftpText
            inputMethodHints: Qt.ImhDigitsOnly
        }

        Label {
            id: terms
            objectName: "bySaveYouAgreeTitle"
            text: screen.controller.texts.get("_BY_SAVE_YOU_AGREE")
            width: screen.sw * 0.86
            x: (screen.sw - width) / 2
            y: screen.sh * 0.7 - height / 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: screen.sh * 0.022
            font.underline: true
            color: Colors.accent
        }
        Item {
            objectName: "termsButton"
            x: terms.x + (terms.width - terms.contentWidth) / 2
            y: terms.y
            width: terms.contentWidth
            height: terms.contentHeight
            TouchArea {
                anchors.fill: parent
                name: terms.text
                role: Accessible.Link
                onActivated: screen.controller.openTerms()
            }
        }

        Tab {
            objectName: "doneTab"
            icon: "icon_done"
            label: screen.controller.texts.get("_DONE")
            centerX: 0.5
            onTriggered: screen.controller.done()
        }

        // Held still on the screen while the content slides; it only watches touches.
        Item {
            objectName: "touchCatcher"
            z: 1
            y: screen.controller.lift * screen.sh
            width: screen.sw
            height: screen.sh
            PointHandler {
                onActiveChanged: if (!active) screen.controller.touchEnded()
            }
        }

    }
}
