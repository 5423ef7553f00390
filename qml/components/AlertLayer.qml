// The open native alert: a dimmed screen, a rounded box with the title, the message and a
// row of buttons.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: layer
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    visible: Alerts.open

    Rectangle {
        anchors.fill: parent
        color: Colors.scrim
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    Rectangle {
        id: box
        width: layer.sw * 0.72
        height: content.height + buttonRow.height
        anchors.centerIn: parent
        radius: layer.sw * 0.03
        color: Colors.alertBox
        // Announced when it opens (the app raises the alert event): its title and message.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: Alerts.title
        Accessible.description: Alerts.message
        objectName: "alertBox"

        Column {
            id: content
            width: parent.width
            topPadding: layer.sw * 0.05
            bottomPadding: layer.sw * 0.04
            spacing: layer.sw * 0.015

            Label {
                Accessible.ignored: true  // its owner says it
                objectName: "alertTitle"
                width: parent.width - layer.sw * 0.08
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: layer.sw * 0.042
                font.bold: true
                color: Colors.inkText
                text: Alerts.title
            }
            Label {
                Accessible.ignored: true  // its owner says it
                objectName: "alertMessage"
                width: parent.width - layer.sw * 0.08
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: layer.sw * 0.036
                color: Colors.alertMessage
                text: Alerts.message
            }
        }

        Row {
            id: buttonRow
            anchors.bottom: parent.bottom
            width: parent.width
            height: layer.sw * 0.12

            Repeater {
                model: Alerts.buttons
                Rectangle {
                    id: button
                    required property int index
                    required property var modelData
                    objectName: "alertButton" + (index + 1)
                    width: buttonRow.width / Math.max(1, Alerts.buttons.length)
                    height: buttonRow.height
                    color: area.pressed ? Colors.alertButtonPressed : "transparent"
                    radius: box.radius
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Colors.alertDivider
                    }
                    Label {
                        Accessible.ignored: true  // its owner says it
                        anchors.centerIn: parent
                        text: button.modelData
                        font.pixelSize: layer.sw * 0.04
                        color: Colors.darkAccent
                    }
                    TouchArea {
                        id: area
                        anchors.fill: parent
                        name: button.modelData
                        onActivated: Alerts.press(button.index + 1)
                        // The first button takes a keyboard's focus as its alert opens.
                        readonly property bool opensFocused: button.index === 0 && Alerts.open
                                                             && Persistent.keyboardFocus
                        onOpensFocusedChanged: if (opensFocused) forceActiveFocus()
                        Component.onCompleted: if (opensFocused) forceActiveFocus()
                    }
                }
            }
        }
    }
}
