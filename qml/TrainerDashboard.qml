// The trainer dashboard `mainMenu_2`: the back icon, the circumference icon, the four-week
// overview of trainer rides, GO, the navigation tabs and, over everything while it is open,
// the circumference window with its black layer that swallows every other touch.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property TrainerDashboardController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real ps: Persistent.picScale

    // Under the open circumference window the dashboard's controls are out of the keyboard's
    // reach, as they are out of the finger's.
    BackIcon {
        objectName: "backIcon"
        name: screen.controller.texts.get("_BACK")
        enabled: !screen.controller.windowOpen
        onTriggered: screen.controller.goBack()
    }

    Item {
        objectName: "circumferenceIcon"
        enabled: !screen.controller.windowOpen
        width: screen.sw * 0.15
        height: width
        x: screen.sw - width
        y: screen.sh * 0.05 - height / 2
        Image {
            source: "qrc:/pic/icon_circum.png"
            width: sourceSize.width * screen.ps
            height: sourceSize.height * screen.ps
            anchors.centerIn: parent
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            color: Colors.touchArea
            opacity: Persistent.testAlpha
            TouchArea {
                anchors.fill: parent
                name: screen.controller.texts.get("_CIRCUMFERENCE")
                onActivated: screen.controller.openWindow()
            }
        }
    }

    Overview {
        figures: screen.controller.overview
        screen: screen.controller
        modeLabel: "Brennaloft"
        modeLabelName: "brennaloftTitle"
    }

    Item {
        objectName: "goButton"
        enabled: !screen.controller.windowOpen
        width: screen.sw * 0.36
        height: screen.sh * 0.065
        x: (screen.sw - width) / 2
        y: screen.sh * 0.81 - height / 2
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: goArea.pressed ? Colors.goPressed : "transparent"
            border.width: 3
            border.color: Colors.line
        }
        Label {
            objectName: "goValue"
            text: screen.controller.texts.get("_GO")
            anchors.centerIn: parent
            color: Colors.text
            opacity: goArea.pressed ? 0.5 : 0.8
            font.pixelSize: screen.sh * 0.036
            font.bold: true
        }
        TouchArea {
            id: goArea
            anchors.fill: parent
            name: screen.controller.texts.get("_GO")
            onActivated: screen.controller.openWorkout()
        }
    }

    // Plans, right of GO: the workout list.
    Item {
        objectName: "workoutsButton"
        width: screen.sw * 0.22
        height: screen.sh * 0.065
        x: screen.sw * 0.83 - width / 2
        y: screen.sh * 0.81 - height / 2
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: plansArea.pressed ? Colors.goPressed : "transparent"
            border.width: 2
            border.color: Colors.line
            opacity: 0.8
        }
        FitText {
            Accessible.ignored: true  // said by the control
            objectName: "plansValue"
            text: screen.controller.texts.get("PLANS")
            width: Math.min(implicitWidth, parent.width * 0.9)
            anchors.centerIn: parent
            color: Colors.text
            opacity: plansArea.pressed ? 0.5 : 0.8
            font.pixelSize: screen.sh * 0.026
            font.bold: true
        }
        TouchArea {
            id: plansArea
            anchors.fill: parent
            name: screen.controller.texts.get("PLANS")
            onActivated: screen.controller.openWorkouts()
        }
    }

    NavigationTabs {
        screen: screen.controller
        enabled: !screen.controller.windowOpen
        onBluetooth: screen.controller.openBluetooth()
        onHistory: screen.controller.openHistory()
        onParameter: screen.controller.openParameter()
    }

    // The circumference window. Its places are those of the window picture (840 x 760).
    Item {
        id: window
        objectName: "circumferenceWindow"
        width: screen.sw
        height: screen.sh
        visible: screen.controller.windowOpen
        enabled: visible

        function placeY(pictureY: real): real {
            return panel.y + pictureY * screen.ps
        }

        Rectangle {
            anchors.fill: parent
            color: Colors.scrim
            opacity: 0.5
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }
        }
        Image {
            id: panel
            source: "qrc:/pic/cirWindow.png"
            width: sourceSize.width * screen.ps
            height: sourceSize.height * screen.ps
            x: (screen.sw - width) / 2
            y: (screen.sh - height) / 2
            mipmap: true
        }
        Row {
            spacing: screen.sw * 0.02
            x: (screen.sw - width) / 2
            y: window.placeY(80) - height / 2
            Image {
                source: "qrc:/pic/icon_circum.png"
                width: sourceSize.width * screen.ps * 0.7
                height: sourceSize.height * screen.ps * 0.7
                anchors.verticalCenter: parent.verticalCenter
                mipmap: true
            }
            FitText {
                objectName: "circumferenceTitle"
                text: screen.controller.texts.get("_CIRCUMFERENCE")
                width: Math.min(implicitWidth, panel.width * 0.7)
                anchors.verticalCenter: parent.verticalCenter
                color: Colors.text
                font.pixelSize: screen.sh * 0.03
                font.bold: true
            }
        }
        FitText {
            objectName: "bikeTireSizeChooseTitle"
            text: screen.controller.texts.get("_BIKE_TIRE_SIZE_CHOOSE")
            width: panel.width * 0.86
            x: (screen.sw - width) / 2
            y: window.placeY(175) - height / 2
            color: Colors.accent
            font.pixelSize: screen.sh * 0.024
        }
        Image {
            id: tyreBox
            objectName: "tyreSizeButton"
            source: "qrc:/pic/cirBG_1.png"
            width: sourceSize.width * screen.ps
            height: sourceSize.height * screen.ps
            x: (screen.sw - width) / 2
            y: window.placeY(290) - height / 2
            mipmap: true
            Label {
                objectName: "tyreSizeValue"
                text: screen.controller.tyreLabel
                x: 310 * screen.ps - width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: Colors.tyreSizeText
                font.pixelSize: screen.sh * 0.028
            }
            TouchArea {
                anchors.fill: parent
                name: screen.controller.texts.get("_BIKE_TIRE_SIZE_CHOOSE")
                description: screen.controller.tyreLabel
                onActivated: screen.controller.chooseTyreSize()
            }
        }
        Image {
            id: fieldBox
            source: "qrc:/pic/cirBG_2.png"
            visible: screen.controller.fieldShown
            width: sourceSize.width * screen.ps
            height: sourceSize.height * screen.ps
            x: (screen.sw - width) / 2
            y: window.placeY(440) - height / 2
            mipmap: true
        }
        // Made when the window opens on "other", gone when it closes.
        Repeater {
            model: screen.controller.fieldShown ? 1 : 0
            EntryField {
                objectName: "circumferenceField"
                Accessible.name: screen.controller.texts.get("_CIRCUMFERENCE")
                x: fieldBox.x
                y: fieldBox.y
                width: fieldBox.width * 0.8
                height: fieldBox.height
                text: screen.controller.fieldText
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                color: Colors.inkText
                font.pixelSize: screen.sw * 0.06
                onEdited: text => screen.controller.fieldEdited(text)
                onEnded: screen.controller.fieldEnded()
                onSubmitted: screen.controller.fieldEnded()
            }
        }
        // Close and Save in the picture's bottom row (y 592 to 760), each over its half.
        AnswerRow {
            x: panel.x
            y: window.placeY(592)
            width: panel.width
            answers: [{ name: "closeLabel", text: screen.controller.texts.get("_CLOSE"),
                        colour: Colors.dialogText },
                      { name: "saveLabel", text: screen.controller.texts.get("SAVE"),
                        colour: Colors.dialogYes }]
        }
        Repeater {
            model: [
                { name: "closeButton", column: 0, key: "_CLOSE" },
                { name: "saveButton", column: 1, key: "SAVE" }
            ]
            Rectangle {
                id: answer
                required property var modelData
                objectName: modelData.name
                x: panel.x + modelData.column * panel.width / 2
                y: window.placeY(592)
                width: panel.width / 2
                height: 168 * screen.ps
                color: area.pressed ? Colors.shade : Colors.touchArea
                opacity: area.pressed ? 0.15 : Persistent.testAlpha
                TouchArea {
                    id: area
                    anchors.fill: parent
                    name: screen.controller.texts.get(answer.modelData.key)
                    onActivated: {
                        if (answer.modelData.column === 0)
                            screen.controller.closeWindow()
                        else
                            screen.controller.saveWindow()
                    }
                }
            }
        }
    }
}
