// Ride history, both kinds: one row per stored ride, newest first, in a list view that makes
// only the rows scrolled into view, with a scroll handle beside it that reaches any ride and
// shows the month it passes; the Back tab under it. A tap opens the ride, a row held for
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
                color: Colors.touchArea
                opacity: screen.controller.pressedRow === row.index + 1 ? 0.3 : Persistent.testAlpha
            }
            Label {
                objectName: row.rowName + "Date"
                text: row.dateText
                color: Colors.text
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
                    Label {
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
                        color: Colors.subtitle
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
                color: Colors.line
            }
            TouchArea {
                anchors.fill: parent
                name: row.dateText
                description: row.timeText + ", " + row.distanceText + ", " + row.speedText
                role: Accessible.ListItem
                onPressed: screen.controller.pressRow(row.index + 1)
                onReleased: screen.controller.endTouch()
                onActivated: screen.controller.openRow(row.index + 1)
                Keys.onDeletePressed: screen.controller.removeKey(row.index + 1)
                // A row Tab reaches is scrolled into view, and the rows after it are made.
                onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(row.index,
                                                                                ListView.Contain)
                // The list took the touch over to scroll.
                onCanceled: screen.controller.cancelTouch()
            }
        }
    }

    // The scroll handle, in the margin right of the list: dragged from top to bottom it takes
    // the list through its whole length.
    Item {
        id: track
        readonly property real rowHeight: list.height / 5
        readonly property real scrollRange: Math.max(0, list.contentHeight - list.height)
        x: list.x + list.width
        y: list.y
        width: screen.sw * 0.1
        height: list.height
        visible: track.scrollRange > 0

        Rectangle {
            id: handle
            objectName: "historyScrollHandle"
            readonly property real travel: track.height - height
            width: track.width * 0.36
            height: track.height * 0.12
            x: (track.width - width) / 2
            y: track.scrollRange > 0 ? (list.contentY - list.originY) / track.scrollRange * travel
                                     : 0
            radius: width / 2
            color: Colors.line
            opacity: handleArea.pressed ? 0.9 : 0.5
        }
        // A screen reader scrolls the list itself; the handle is for the finger.
        MouseArea {
            id: handleArea
            property real grab: 0
            anchors.fill: parent
            Accessible.ignored: true
            onPressed: mouse => {
                mouse.accepted = mouse.y >= handle.y && mouse.y <= handle.y + handle.height
                grab = mouse.y - handle.y
            }
            onPositionChanged: mouse => {
                const share = Math.min(1, Math.max(0, (mouse.y - grab) / handle.travel))
                list.contentY = list.originY + share * track.scrollRange
                screen.controller.scrollHandleMoved(
                    Math.floor(share * track.scrollRange / track.rowHeight + 0.5) + 1)
            }
            onReleased: screen.controller.scrollHandleReleased()
            onCanceled: screen.controller.scrollHandleReleased()
        }
        // The month the handle passes, beside it over the list.
        Rectangle {
            visible: screen.controller.scrollMonthShown
            width: screen.sw * 0.28
            height: screen.sh * 0.06
            x: -width
            y: Math.min(Math.max(0, handle.y + (handle.height - height) / 2), track.height - height)
            radius: height / 4
            color: Colors.darkAccent
            Label {
                objectName: "historyScrollMonthValue"
                anchors.centerIn: parent
                text: screen.controller.scrollMonth
                color: Colors.text
                font.pixelSize: screen.sw * 0.05
                font.bold: true
            }
        }
    }

    BackTab {
        label: screen.controller.texts.get("_BACK")
        onTriggered: screen.controller.goBack()
    }
}
