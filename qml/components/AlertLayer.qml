// The open native alert: a dimmed screen, a rounded box with the title, the message and a
// row of buttons.
import QtQuick

Item {
    id: layer
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H
    visible: alerts.open

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: box
        width: sw * 0.72
        height: content.height + buttonRow.height
        anchors.centerIn: parent
        radius: sw * 0.03
        color: "#f4f6fa"

        Column {
            id: content
            width: parent.width
            topPadding: sw * 0.05
            bottomPadding: sw * 0.04
            spacing: sw * 0.015

            Text {
                objectName: "alertTitle"
                width: parent.width - sw * 0.08
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: sw * 0.042
                font.bold: true
                color: "#111a2c"
                text: alerts.title
            }
            Text {
                objectName: "alertMessage"
                width: parent.width - sw * 0.08
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: sw * 0.036
                color: "#26324a"
                text: alerts.message
            }
        }

        Row {
            id: buttonRow
            anchors.bottom: parent.bottom
            width: parent.width
            height: sw * 0.12

            Repeater {
                model: alerts.buttons
                Rectangle {
                    objectName: "alertButton" + (index + 1)
                    width: buttonRow.width / Math.max(1, alerts.buttons.length)
                    height: buttonRow.height
                    color: area.pressed ? "#dde3ee" : "transparent"
                    radius: box.radius
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#c9d1de"
                    }
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        font.pixelSize: sw * 0.04
                        color: "#1a5289"
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: alerts.press(index + 1)
                    }
                }
            }
        }
    }
}
