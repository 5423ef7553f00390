// Sensor connection: the scan list with the connected devices first, the back control and
// the disconnect dialog above them.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property BlueConnectController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real pic: Persistent.picScale

    ListView {
        id: list
        objectName: "deviceList"
        width: screen.sw * 0.8
        height: screen.sh * 0.66
        x: (screen.sw - width) / 2
        y: screen.sh * 0.14
        clip: true
        // Out of the keyboard's reach, as of the finger's, while the question is open.
        enabled: !screen.controller.dialogShown
        model: screen.controller.rows
        // Any scrolling movement drops the row under the finger.
        onMovementStarted: screen.controller.clearSelection()

        // New rows are laid out at once, not at the next rendered frame (headless runs render
        // only for screenshots).
        Connections {
            target: screen.controller
            function onRowsReplaced() { list.forceLayout() }
        }

        delegate: Item {
            id: row
            required property int index
            required property string name
            required property bool connected
            required property int bars
            readonly property string rowName: "deviceRow" + (index + 1)
            objectName: rowName
            width: list.width
            height: screen.sw * 0.16

            Rectangle {
                anchors.fill: parent
                color: Colors.shade
                opacity: screen.controller.selectedRow === row.index + 1 ? 0.3 : 0.01
            }
            Label {
                objectName: row.rowName + "Name"
                text: row.name
                color: Colors.text
                font.pixelSize: screen.sw * 0.06
                x: row.width * 0.08
                width: row.width * 0.76 - x
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
            }
            SignalBars {
                objectName: row.rowName + "Signal"
                visible: !row.connected
                lit: row.bars
                x: row.width * 0.92 - width
                y: (row.height - height) / 2
            }
            Image {
                objectName: row.rowName + "Connected"
                visible: row.connected
                source: "qrc:/pic/icon_blueing.png"
                width: sourceSize.width * screen.pic
                height: sourceSize.height * screen.pic
                x: row.width * 0.92 - width
                y: (row.height - height) / 2
                mipmap: true
            }
            Rectangle {
                width: parent.width
                height: 1
                y: parent.height - height
                color: Colors.line
            }
            TouchArea {
                anchors.fill: parent
                name: row.name
                role: Accessible.ListItem
                tapActivates: false
                onActivated: {
                    screen.controller.pressRow(row.index + 1)
                    screen.controller.releaseRow()
                }
                // A row Tab reaches is scrolled into view, and the rows after it are made.
                onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(row.index,
                                                                                ListView.Contain)
                onPressed: screen.controller.pressRow(row.index + 1)
                onReleased: screen.controller.releaseRow()
                // The list took the touch over to scroll.
                onCanceled: screen.controller.clearSelection()
            }
        }
    }

    BackTab {
        label: screen.controller.texts.get("_BACK")
        enabled: !screen.controller.dialogShown
        onTriggered: screen.controller.goBack()
    }

    Item {
        id: dialog
        objectName: "disconnectDialog"
        anchors.fill: parent
        opacity: screen.controller.dialogOpacity
        visible: opacity > 0
        // Answers count only while the dialog is up, not while it fades away.
        enabled: screen.controller.dialogShown

        Rectangle {
            anchors.fill: parent
            color: Colors.scrim
            opacity: 0.5
            // The list and the back control stay out of reach while the question is open.
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }
        }
        Image {
            id: panel
            source: "qrc:/pic/blueDis_out.png"
            width: sourceSize.width * screen.pic
            height: sourceSize.height * screen.pic
            x: (screen.sw - width) / 2
            y: (screen.sh - height) / 2
            mipmap: true
            // The dialog's pictures are decoded off the UI thread: it opens long after the
            // screen is built, at the tap on a connected device.
            asynchronous: true
        }
        DialogPanel {
            source: "qrc:/pic/blueDis_in.png"
            asynchronous: true
            x: panel.x
            y: panel.y
            question: screen.controller.texts.get("DISCONNECT_THIS_DEVICE")
            questionName: "disconnectTitle"
            questionCentreY: 192
            questionSize: 46 * screen.pic
            yes: screen.controller.texts.get("YES")
            no: screen.controller.texts.get("NO")
            answerNamePrefix: "disconnect"
        }
        // "Yes" is the left half of the dialog, "No" the right half.
        Repeater {
            model: [{ name: "disconnectYesButton", left: 0, key: "YES" },
                    { name: "disconnectNoButton", left: 0.5, key: "NO" }]
            Rectangle {
                id: answer
                required property var modelData
                objectName: modelData.name
                x: panel.x + panel.width * modelData.left
                y: panel.y
                width: panel.width / 2
                height: panel.height
                color: Colors.touchArea
                opacity: Persistent.testAlpha
                TouchArea {
                    anchors.fill: parent
                    name: screen.controller.texts.get(answer.modelData.key)
                    onActivated: answer.modelData.left === 0 ? screen.controller.confirmDisconnect()
                                                             : screen.controller.cancelDisconnect()
                }
            }
        }
        Image {
            anchors.fill: parent
            source: "qrc:/pic/bar.png"
        }
    }
}
