// A figure of the trainer screen's workout panel: its title over its value, centred at `cx`
// of the width.
import QtQuick
import Spokewise.Controllers

Item {
    id: figure
    property string title
    property string value
    property string valueName
    property real cx
    property real size: Persistent.H * 0.034
    width: Persistent.W * 0.3
    height: Persistent.H * 0.08
    x: Persistent.W * cx - width / 2
    y: Persistent.H * 0.215
    FitText {
        text: figure.title
        width: parent.width
        color: Colors.accent
        font.pixelSize: Persistent.H * 0.02
    }
    Label {
        objectName: figure.valueName
        text: figure.value
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.62 - height / 2
        color: Colors.text
        font.pixelSize: figure.size
        font.bold: true
    }
}
