// A text in a rounded white outline, as wide as its text plus 10 % of the screen height and
// as high as its text plus 1 %. A text too long for that within nine tenths of the screen
// width is set smaller until the button fits.
import QtQuick
import Spokewise.Controllers

Item {
    id: button
    property alias text: label.text
    property real textSize: Persistent.H * 0.036
    signal released

    readonly property real margin: Persistent.H * 0.1
    // The text's width at its own size, and the share of that size that fits.
    readonly property real fit: Math.min(1, (Persistent.W * 0.9 - margin)
                                            / Math.max(1, natural.advanceWidth))

    width: label.implicitWidth + margin
    height: label.implicitHeight + Persistent.H * 0.01

    TextMetrics {
        id: natural
        text: button.text
        font.pixelSize: button.textSize
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: area.pressed ? Colors.outlinePressed : "transparent"
        border.width: 3
        border.color: Colors.outlineEdge
    }
    Label {
        Accessible.ignored: true  // said by the control it labels
        id: label
        anchors.centerIn: parent
        color: Colors.text
        opacity: 0.88
        // From the size the metrics really took: pixel sizes are whole numbers.
        font.pixelSize: natural.font.pixelSize * button.fit
    }
    TouchArea {
        id: area
        anchors.fill: parent
        enabled: button.opacity > 0
        name: button.text
        onActivated: button.released()
    }
}
