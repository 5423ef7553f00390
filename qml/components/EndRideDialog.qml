// The end-of-ride dialog over the whole screen: a black layer at 50 % that takes every
// touch, the dialog picture with the question, and two invisible buttons over its Yes and No.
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

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        MouseArea {
            anchors.fill: parent
        }
    }
    Image {
        id: panel
        source: "qrc:/pic/workEnd.png"
        width: sourceSize.width * dialog.ps
        height: sourceSize.height * dialog.ps
        anchors.centerIn: parent
        mipmap: true
    }
    Text {
        objectName: "endRideTitle"
        text: dialog.ride.dialogTitle
        width: dialog.sw * 0.7
        x: (dialog.sw - width) / 2
        // The picture's question area is centred 84 px above its middle.
        y: dialog.sh / 2 - 84 * dialog.ps - height / 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: dialog.sh * 0.03
    }
    AnswerButton {
        objectName: "endRideYesButton"
        centerX: 0.31
        onReleased: dialog.ride.confirmEnd()
    }
    AnswerButton {
        objectName: "endRideNoButton"
        centerX: 0.69
        onReleased: dialog.ride.cancelEnd()
    }

    // Nearly transparent, darkening to 10 % black while pressed; acts on release.
    component AnswerButton: Rectangle {
        id: button
        property real centerX
        signal released
        width: dialog.sw * 0.38
        height: dialog.sw * 0.16
        x: dialog.sw * centerX - width / 2
        // Over the picture's answer row, 146 px below its middle.
        y: dialog.sh / 2 + 146 * dialog.ps - height / 2
        color: "black"
        opacity: area.pressed ? 0.1 : Persistent.testAlpha
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: button.released()
        }
    }
}
