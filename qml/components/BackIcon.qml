// The white back arrow at the top left on a square, nearly transparent touch area; it acts
// when a touch ends on it.
import QtQuick
import Spokewise.Controllers

Item {
    id: back
    property real size: Persistent.W / 6
    property real centerY: Persistent.H * 0.05
    // What a screen reader says for it, in the screen's language.
    property string name
    signal triggered

    width: size
    height: size
    y: centerY - height / 2

    Image {
        source: "qrc:/pic/icon_back_white.png"
        width: sourceSize.width * Persistent.picScale
        height: sourceSize.height * Persistent.picScale
        anchors.centerIn: parent
        mipmap: true
    }
    Rectangle {
        anchors.fill: parent
        color: Colors.line
        opacity: Persistent.testAlpha
        TouchArea {
            anchors.fill: parent
            name: back.name
            onActivated: back.triggered()
        }
    }
}
