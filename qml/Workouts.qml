// The workout list: one row a plan (the rider's files first, then the shipped ones) with its
// name, length and profile, or, for a file that is no plan, its name and why; the Back tab
// under it. Until the folder has been read the list says so.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property WorkoutsController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    FitText {
        objectName: "workoutPlansTitle"
        text: screen.controller.texts.get("WORKOUT_PLANS")
        width: Math.min(implicitWidth, screen.sw * 0.8)
        x: (screen.sw - width) / 2
        y: screen.sh * 0.125 - height / 2
        color: Colors.accent
        font.pixelSize: screen.sh * 0.032
        font.bold: true
    }

    Label {
        objectName: "workoutLoadingValue"
        visible: screen.controller.loading
        text: screen.controller.texts.get("WORKOUT_LOADING")
        anchors.centerIn: parent
        color: Colors.subtitle
        font.pixelSize: screen.sh * 0.026
    }

    ListView {
        id: list
        objectName: "workoutList"
        width: screen.sw * 0.86
        height: screen.sh * 0.68
        x: (screen.sw - width) / 2
        y: screen.sh * 0.16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.rows

        Connections {
            target: screen.controller
            function onRowsChanged() { list.forceLayout() }
        }

        delegate: Item {
            id: row
            required property int index
            required property var modelData
            readonly property string rowName: "workoutRow" + (index + 1)
            objectName: rowName
            width: list.width
            height: list.height / 5.5

            Rectangle {
                anchors.fill: parent
                color: Colors.touchArea
                opacity: area.pressed && row.modelData.ridable ? 0.2 : Persistent.testAlpha
            }
            Label {
                objectName: row.rowName + "Name"
                text: row.modelData.name
                x: row.width * 0.03
                y: row.height * 0.08
                width: row.width * 0.72
                elide: Text.ElideRight
                color: row.modelData.ridable ? Colors.text : Colors.subtitle
                font.pixelSize: screen.sh * 0.026
                font.bold: true
            }
            Label {
                objectName: row.rowName + "Duration"
                text: row.modelData.duration
                x: row.width * 0.97 - width
                y: row.height * 0.08
                color: Colors.subtitle
                font.pixelSize: screen.sh * 0.024
            }
            WorkoutProfile {
                visible: row.modelData.ridable
                columns: row.modelData.columns
                x: row.width * 0.03
                y: row.height * 0.45
                width: row.width * 0.94
                height: row.height * 0.45
            }
            Label {
                objectName: row.rowName + "Reason"
                visible: !row.modelData.ridable
                text: row.modelData.reason
                x: row.width * 0.03
                y: row.height * 0.45
                width: row.width * 0.94
                height: row.height * 0.5
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: screen.sh * 0.014
                color: Colors.accent
                font.pixelSize: screen.sh * 0.021
            }
            Rectangle {
                width: parent.width
                height: 1
                y: parent.height - height
                color: Colors.faintLine
            }
            TouchArea {
                id: area
                anchors.fill: parent
                role: Accessible.ListItem
                name: row.modelData.name
                description: row.modelData.ridable ? row.modelData.duration : row.modelData.reason
                onActivated: screen.controller.openRow(row.index + 1)
            }
        }
    }

    BackTab {
        label: screen.controller.texts.get("_BACK")
        onTriggered: screen.controller.goBack()
    }
}
