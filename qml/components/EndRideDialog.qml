// The end-of-ride dialog over the whole screen: a black layer at 50 % that takes every
// touch, the dialog panel with the question and the answers, and two invisible buttons over
// its Yes and No.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: dialog
    required property RideControls ride  // the screen's ride controls
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real ps: Persistent.picScale

    visible: ride.dialogOpen
    enabled: visible
    // A keyboard's focus goes into the dialog as it opens, and Tab keeps it on the answers
    // while it is open; a touch opens it without a focus, as before.
    onVisibleChanged: if (visible && Persistent.keyboardFocus) yes.focusArea.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Colors.scrim
        opacity: 0.5
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }
    DialogPanel {
        source: "qrc:/pic/workEnd.png"
        anchors.centerIn: parent
        question: dialog.ride.dialogTitle
        questionName: "endRideTitle"
        // The question area is centred 84 px above the picture's middle.
        questionCentreY: 146
        questionWidth: dialog.sw * 0.7
        yes: dialog.ride.yesText
        no: dialog.ride.noText
        answerNamePrefix: "endRide"
    }
    AnswerButton {
        id: yes
        objectName: "endRideYesButton"
        name: dialog.ride.yesText
        other: no.focusArea
        centerX: 0.31
        onReleased: dialog.ride.confirmEnd()
    }
    AnswerButton {
        id: no
        objectName: "endRideNoButton"
        name: dialog.ride.noText
        other: yes.focusArea
        centerX: 0.69
        onReleased: dialog.ride.cancelEnd()
    }

    // Nearly transparent, darkening to 10 % black while pressed; acts on release.
    component AnswerButton: Rectangle {
        id: button
        property real centerX
        property alias name: area.name
        readonly property alias focusArea: area
        // Where Tab and Shift+Tab go from this answer: the other one.
        property Item other
        signal released
        width: dialog.sw * 0.38
        height: dialog.sw * 0.16
        x: dialog.sw * centerX - width / 2
        // Over the picture's answer row, 146 px below its middle.
        y: dialog.sh / 2 + 146 * dialog.ps - height / 2
        color: Colors.shade
        opacity: area.pressed ? 0.1 : Persistent.testAlpha
        TouchArea {
            id: area
            anchors.fill: parent
            KeyNavigation.tab: button.other
            KeyNavigation.backtab: button.other
            onActivated: button.released()
        }
    }
}
