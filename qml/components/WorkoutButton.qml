// A control of the trainer screen's workout panel: its label in a rounded outline, `share` of
// the width wide, centred at `cx`.
import QtQuick
import Spokewise.Controllers

Rectangle {
    id: button
    property string label
    // What a screen reader says for it, where the label alone says too little.
    property string name: label
    property real cx
    property real share: 0.2
    signal pressed
    width: Persistent.W * share
    height: Persistent.H * 0.05
    x: Persistent.W * cx - width / 2
    y: Persistent.H * 0.455 - height / 2
    radius: height * 0.25
    color: area.pressed ? Colors.goPressed : "transparent"
    border.width: 2
    border.color: Colors.boxEdge
    FitText {
        Accessible.ignored: true  // said by the control
        anchors.fill: parent
        anchors.margins: parent.height * 0.12
        text: button.label
        color: Colors.text
        font.pixelSize: Persistent.H * 0.022
    }
    TouchArea {
        id: area
        anchors.fill: parent
        enabled: button.visible
        name: button.name
        onActivated: button.pressed()
    }
}
