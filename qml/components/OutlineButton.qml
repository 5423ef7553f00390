// A text in a rounded white outline, as wide as its text plus 10 % of the screen height.
import QtQuick
import Spokewise.Controllers

Item {
    id: button
    property alias text: label.text
    property real textSize: Persistent.H * 0.036
    signal released

    width: label.implicitWidth + Persistent.H * 0.1
    height: label.implicitHeight + Persistent.H * 0.01

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: area.pressed ? Qt.rgba(0, 0, 0, 0.18) : "transparent"
        border.width: 3
        border.color: Qt.rgba(1, 1, 1, 0.88)
    }
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        opacity: 0.88
        font.pixelSize: button.textSize
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.opacity > 0
        onClicked: button.released()
    }
}
