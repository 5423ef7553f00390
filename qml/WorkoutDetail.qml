// A workout's detail: its name, total time and expected TSS, its profile, its steps in a
// list, Ride, and the Back tab.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property WorkoutDetailController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    FitText {
        objectName: "workoutNameValue"
        text: screen.controller.name
        width: Math.min(implicitWidth, screen.sw * 0.86)
        x: (screen.sw - width) / 2
        y: screen.sh * 0.125 - height / 2
        color: Colors.text
        font.pixelSize: screen.sh * 0.032
        font.bold: true
    }

    // Total time and expected TSS side by side, each a title over its value.
    Repeater {
        model: [
            { title: "WORKOUT_TOTAL_TIME", name: "workoutTotalTime", column: 0 },
            { title: "WORKOUT_EXPECTED_TSS", name: "workoutExpectedTss", column: 1 }
        ]
        Item {
            id: figure
            required property var modelData
            x: screen.sw * (0.07 + 0.43 * modelData.column)
            y: screen.sh * 0.165
            width: screen.sw * 0.43
            height: screen.sh * 0.08
            FitText {
                objectName: figure.modelData.name + "Title"
                text: screen.controller.texts.get(figure.modelData.title)
                width: Math.min(implicitWidth, figure.width * 0.95)
                anchors.horizontalCenter: parent.horizontalCenter
                color: Colors.accent
                font.pixelSize: screen.sh * 0.022
            }
            Label {
                objectName: figure.modelData.name + "Value"
                text: figure.modelData.column === 0 ? screen.controller.totalTime
                                                    : screen.controller.expectedTss
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.4
                color: Colors.text
                font.pixelSize: screen.sh * 0.034
                font.bold: true
            }
        }
    }

    WorkoutProfile {
        objectName: "workoutProfile"
        columns: screen.controller.columns
        x: screen.sw * 0.07
        y: screen.sh * 0.26
        width: screen.sw * 0.86
        height: screen.sh * 0.1
    }

    FitText {
        objectName: "workoutStepsTitle"
        text: screen.controller.texts.get("WORKOUT_STEPS")
        width: Math.min(implicitWidth, screen.sw * 0.86)
        x: screen.sw * 0.07
        y: screen.sh * 0.38
        color: Colors.accent
        font.pixelSize: screen.sh * 0.022
    }

    ListView {
        id: steps
        objectName: "workoutStepList"
        x: screen.sw * 0.07
        y: screen.sh * 0.42
        width: screen.sw * 0.86
        height: screen.sh * 0.3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.steps
        delegate: Label {
            required property int index
            required property string modelData
            objectName: "workoutStep" + (index + 1)
            width: steps.width
            height: screen.sh * 0.036
            text: (index + 1) + ".   " + modelData
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Colors.text
            font.pixelSize: screen.sh * 0.022
        }
    }

    OutlineButton {
        objectName: "rideWorkoutButton"
        text: screen.controller.texts.get("RIDE_WORKOUT")
        x: (screen.sw - width) / 2
        y: screen.sh * 0.78 - height / 2
        onReleased: screen.controller.rideWorkout()
    }

    BackTab {
        label: screen.controller.texts.get("_BACK")
        onTriggered: screen.controller.goBack()
    }
}
