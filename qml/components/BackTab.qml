// The Back tab at the bottom centre of the list screens: "pic/icon_back.png", its label in the
// back-text blue under it, a touch area a fifth of the width square. Acts when a touch ends on
// it.
import QtQuick
import Spokewise.Controllers

Item {
    id: back
    property string label
    signal triggered

    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    width: sw / 5
    height: width
    x: (sw - width) / 2
    y: sh * 0.93 - height / 2

    Image {
        id: backIcon
        source: "qrc:/pic/icon_back.png"
        width: sourceSize.width * Persistent.picScale
        height: sourceSize.height * Persistent.picScale
        x: (back.width - width) / 2
        y: back.height * 0.42 - height / 2
        mipmap: true
    }
    Text {
        text: back.label
        color: Qt.rgba(30 / 255, 110 / 255, 170 / 255, 1)
        font.pixelSize: back.sw * 0.035
        x: (back.width - width) / 2
        y: backIcon.y + backIcon.height
    }
    Rectangle {
        objectName: "backTab"
        anchors.fill: parent
        color: "white"
        opacity: Persistent.testAlpha
        MouseArea {
            anchors.fill: parent
            onClicked: back.triggered()
        }
    }
}
