// Ride history, both kinds: one row per stored ride, newest first, in a list view that makes
// only the rows scrolled into view; the Back tab under it. A tap opens the ride, a row held for
// 800 ms offers to remove it (the controller times the hold).
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property RideHistoryController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    ListView {
        id: list
        objectName: "historyList"
        width: screen.sw * 0.8
        height: screen.sh * 0.66
        x: (screen.sw - width) / 2
        y: screen.sh * 0.14
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.rows
        // Any scrolling movement cancels the touch on the row under the finger.
        onMovementStarted: screen.controller.cancelTouch()

        // New rows are laid out at once, not at the next rendered frame (headless runs render
        // only for screenshots).
        Connections {
            target: screen.controller
            function onRowsReset() { list.forceLayout() }
        }

        delegate: Item {
            id: row
            required property int index
            required property string dateText
            required property string timeText
            required property string distanceText
            required property string speedText
            readonly property string rowName: "historyRow" + (index + 1)
            objectName: rowName
            width: list.width
            height: list.height / 5

            Rectangle {
                anchors.fill: parent
                color: "white"
                opacity: screen.controller.pressedRow === row.index + 1 ? 0.3 : Persistent.testAlpha
            }
            Text {
                objectName: row.rowName + "Date"
                text: row.dateText
                color: "white"
                x: row.width * 0.05
                y: row.height * 0.14
                width: row.width * 0.9
                font.pixelSize: screen.sw * 0.06
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: screen.sw * 0.03
            }
            Item {
                id: line2
                x: row.width * 0.05
                y: row.height * 0.58
                width: row.width * 0.9
                height: row.height * 0.3

                Repeater {
                    model: [
                        { part: "Time", align: Text.AlignLeft },
                        { part: "Distance", align: Text.AlignHCenter },
                        { part: "Speed", align: Text.AlignRight }
                    ]
                    Text {
                        required property var modelData
                        required property int index
                        objectName: row.rowName + modelData.part
                        text: [row.timeText, row.distanceText, row.speedText][index]
                        // Not `parent`: a row put aside for reuse while the list scrolls
                        // has none for a moment.
                        width: line2.width / 3
                        x: width * index
                        height: line2.height
                        horizontalAlignment: modelData.align
                        verticalAlignment: Text.AlignVCenter
                        color: "#9fd0f5"
                        font.pixelSize: screen.sw * 0.04
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: screen.sw * 0.025
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                y: parent.height - height
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onPressed: screen.controller.pressRow(row.index + 1)
                onReleased: screen.controller.endTouch()
                onClicked: screen.controller.openRow(row.index + 1)
                // The list took the touch over to scroll.
                onCanceled: screen.controller.cancelTouch()
            }
        }
    }

    BackTab {
        label: screen.controller.texts.get("_BACK")
        onTriggered: screen.controller.goBack()
    }
}
