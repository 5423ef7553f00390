// The four-week overview of a dashboard: the mode label, the title and four figures in
// quadrants divided by a horizontal and a vertical line. The power-meter and the trainer
// dashboards show it alike.
import QtQuick
import Spokewise.Controllers

Item {
    id: overview
    required property DashboardOverview figures
    // The screen whose texts it shows (they notify through the screen, not the texts).
    required property SceneController screen
    property string modeLabel
    property string modeLabelName

    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    width: sw
    height: sh

    Label {
        objectName: overview.modeLabelName
        text: overview.modeLabel
        x: (overview.sw - width) / 2
        y: overview.sh * 0.165 - height / 2
        color: Colors.accent
        font.pixelSize: overview.sh * 0.03
        font.bold: true
    }
    FitText {
        objectName: "summaryOverview4WeeksTitle"
        text: overview.screen.texts.get("_SUMMARY_OVERVIEW_4_WEEKS")
        width: overview.sw * 0.9
        x: (overview.sw - width) / 2
        y: overview.sh * 0.21 - height / 2
        color: Colors.text
        font.pixelSize: overview.sh * 0.026
    }
    Divider {
        x: overview.sw * 0.06
        y: overview.sh * 0.505
        width: overview.sw * 0.88
        height: 1
    }
    Divider {
        x: overview.sw / 2
        y: overview.sh * 0.28
        width: 1
        height: overview.sh * 0.46
    }
    Figure {
        titleBelow: true
        cx: 0.25
        cy: 0.37
        title: overview.screen.texts.get("_WORKOUTS")
        titleName: "workoutsTitle"
        value: overview.figures.workouts
        valueName: "workoutsValue"
    }
    Figure {
        titleBelow: true
        cx: 0.75
        cy: 0.37
        title: overview.screen.texts.get("_DISTANCE")
        titleName: "distanceTitle"
        value: overview.figures.distance
        valueName: "distanceValue"
        unit: overview.figures.distanceUnit
        unitName: "distanceUnitValue"
    }
    Figure {
        titleBelow: true
        cx: 0.25
        cy: 0.63
        title: overview.screen.texts.get("_TIME")
        titleName: "timeTitle"
        value: overview.figures.totalTime
        valueName: "timeValue"
    }
    Figure {
        titleBelow: true
        cx: 0.75
        cy: 0.63
        title: overview.screen.texts.get("_AVG_POWER")
        titleName: "avgPowerTitle"
        value: overview.figures.avgPower
        valueName: "avgPowerValue"
        unit: overview.figures.avgPowerUnit
        unitName: "avgPowerUnitValue"
    }
}
