// One slot of the bottom tab bar: an icon, a label under it when it has one (a tab without an
// icon shows its label alone), and a touch area a fifth of the width square centred at 93 % of
// the height. Every tab of every screen is one of these, so labels have one size and one
// pressed state everywhere. Only a shown tab takes touches; it acts when a touch ends on it.
import QtQuick
import Spokewise.Controllers

Item {
    id: tab
    property string icon
    property string label
    // What a screen reader says for it: its label, or for an icon alone a text the screen gives.
    property string spoken: label
    property real centerX  // share of the width
    property color labelColor: Colors.tabLabel
    // A band of its own behind the tab (the Back control of the list screens); none when
    // transparent.
    property color bandColor: "transparent"
    signal triggered

    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    width: sw / 5
    height: sw / 5
    x: sw * centerX - width / 2
    y: sh * 0.93 - height / 2
    enabled: visible

    Rectangle {
        visible: tab.bandColor.a > 0
        width: tab.sw * 0.33
        height: tab.height * 0.92
        anchors.centerIn: parent
        radius: height * 0.2
        color: tab.bandColor
    }
    Image {
        id: iconImage
        visible: tab.icon.length > 0
        source: visible ? "qrc:/pic/" + tab.icon + ".png" : ""
        width: sourceSize.width * Persistent.picScale
        height: sourceSize.height * Persistent.picScale
        anchors.horizontalCenter: parent.horizontalCenter
        y: tab.label.length > 0 ? tab.height / 2 - height * 0.72 : (tab.height - height) / 2
        mipmap: true
    }
    FitText {
        Accessible.ignored: true  // said by the control it labels
        objectName: tab.objectName + "Label"
        text: tab.label
        visible: tab.label.length > 0
        width: tab.sw / 3.2
        anchors.horizontalCenter: parent.horizontalCenter
        y: iconImage.visible ? iconImage.y + iconImage.height + tab.sh * 0.002
                             : (tab.height - height) / 2
        color: tab.labelColor
        font.pixelSize: tab.sh * 0.019
    }
    Rectangle {
        anchors.fill: parent
        color: area.pressed ? Colors.shade : Colors.touchArea
        opacity: area.pressed ? 0.1 : Persistent.testAlpha
        radius: width * 0.12
        TouchArea {
            id: area
            anchors.fill: parent
            name: tab.spoken
            onActivated: tab.triggered()
        }
    }
}
