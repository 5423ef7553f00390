// The power-meter dashboards `mainMenu` and `mainMenu_single`: a strip of pages (overview,
// pedal power where the variant has it, live values) that the finger swipes, the page dots,
// the back icon, the seven-slot tab bar and the end-of-ride dialog on top.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property PowerDashboardController controller
    readonly property RideControls ride: controller.ride
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real ps: Persistent.picScale
    readonly property color lightBlue: "#7dc3f2"

    // A title over a value, centred on (cx, cy) of the value; sizes as shares of the height.
    component Figure: Item {
        id: figure
        property string title
        property string value
        property string unit
        property string titleName
        property string valueName
        property string unitName
        property real cx
        property real cy
        property real valueSize: 0.055
        property real titleWidth: 0.42
        // The overview puts each title under its value; the live pages put it over.
        property bool titleBelow: false
        // A ride clock of a paused ride: dimmed and blinking, the pause sign beside it.
        property bool paused: false

        FitText {
            objectName: figure.titleName
            text: figure.title
            width: screen.sw * figure.titleWidth
            x: screen.sw * figure.cx - width / 2
            y: figure.titleBelow ? valueRow.y + valueRow.height : valueRow.y - height
            color: screen.lightBlue
            font.pixelSize: screen.sh * 0.024
        }
        Item {
            id: valueRow
            // Value and unit are centred together and shrink, never wrap, when a large
            // total would reach the next quadrant.
            readonly property real naturalWidth: valueLabel.contentWidth
                                                 + (unitLabel.visible ? unitLabel.contentWidth : 0)
            // The pause sign goes in front, and the three are centred together.
            readonly property real lead: pauseSign.visible ? -pauseSign.x : 0
            x: screen.sw * figure.cx - (naturalWidth + lead) / 2 + lead
            y: screen.sh * figure.cy - valueLabel.height / 2
            width: naturalWidth
            height: valueLabel.height
            scale: Math.min(1, screen.sw * 0.46 / Math.max(1, naturalWidth + lead))

            Text {
                id: valueLabel
                objectName: figure.valueName
                text: figure.value
                color: "white"
                opacity: figure.paused ? Persistent.pausedOpacity : 1
                font.pixelSize: screen.sh * figure.valueSize
            }
            PauseGlyph {
                id: pauseSign
                objectName: figure.valueName + "Paused"
                visible: figure.paused
                size: valueLabel.height * 0.5
                x: -width - screen.sw * 0.03
                anchors.verticalCenter: valueLabel.verticalCenter
            }
            Text {
                id: unitLabel
                objectName: figure.unitName
                visible: figure.unitName.length > 0
                text: figure.unit
                // The unit starts where its value ends.
                x: valueLabel.contentWidth
                anchors.baseline: valueLabel.baseline
                color: "white"
                opacity: 0.85
                font.pixelSize: screen.sh * 0.026
            }
        }
    }

    component Line: Rectangle {
        color: "white"
        opacity: 0.25
    }

    // A balance bar with its side title and the side's share above it.
    component BarSide: Item {
        id: barSide
        property string side
        property string title
        property string percent
        property int lit
        property real cx

        Text {
            id: sideTitle
            objectName: barSide.side + "Title"
            text: barSide.title
            x: screen.sw * barSide.cx - (width + sidePercent.width + screen.sw * 0.01) / 2
            y: screen.sh * 0.415 - height / 2
            color: screen.lightBlue
            font.pixelSize: screen.sh * 0.026
            font.bold: true
        }
        Text {
            id: sidePercent
            objectName: barSide.side + "PercentValue"
            text: barSide.percent
            x: sideTitle.x + sideTitle.width + screen.sw * 0.01
            anchors.baseline: sideTitle.baseline
            color: "white"
            font.pixelSize: screen.sh * 0.026
        }
        BalanceBar {
            objectName: barSide.side + "BalanceBar"
            x: screen.sw * barSide.cx - width / 2
            y: screen.sh * 0.44
            lit: barSide.lit
        }
    }

    Item {
        id: strip
        x: screen.controller.pageOffset
        width: screen.sw * screen.controller.pageCount
        height: screen.sh

        // Page 1: the four-week overview.
        Item {
            id: overviewPage
            width: screen.sw
            height: screen.sh

            Text {
                objectName: "bikingTitle"
                text: screen.controller.texts.get("_BIKING")
                x: (screen.sw - width) / 2
                y: screen.sh * 0.165 - height / 2
                color: screen.lightBlue
                font.pixelSize: screen.sh * 0.03
                font.bold: true
            }
            FitText {
                objectName: "summaryOverview4WeeksTitle"
                text: screen.controller.texts.get("_SUMMARY_OVERVIEW_4_WEEKS")
                width: screen.sw * 0.9
                x: (screen.sw - width) / 2
                y: screen.sh * 0.21 - height / 2
                color: "white"
                font.pixelSize: screen.sh * 0.026
            }
            Line {
                x: screen.sw * 0.06
                y: screen.sh * 0.505
                width: screen.sw * 0.88
                height: 1
            }
            Line {
                x: screen.sw / 2
                y: screen.sh * 0.28
                width: 1
                height: screen.sh * 0.46
            }
            Figure {
                titleBelow: true
                cx: 0.25
                cy: 0.37
                title: screen.controller.texts.get("_WORKOUTS")
                titleName: "workoutsTitle"
                value: screen.controller.workouts
                valueName: "workoutsValue"
            }
            Figure {
                titleBelow: true
                cx: 0.75
                cy: 0.37
                title: screen.controller.texts.get("_DISTANCE")
                titleName: "distanceTitle"
                value: screen.controller.distance
                valueName: "distanceValue"
                unit: screen.controller.distanceUnit
                unitName: "distanceUnitValue"
            }
            Figure {
                titleBelow: true
                cx: 0.25
                cy: 0.63
                title: screen.controller.texts.get("_TIME")
                titleName: "timeTitle"
                value: screen.controller.totalTime
                valueName: "timeValue"
            }
            Figure {
                titleBelow: true
                cx: 0.75
                cy: 0.63
                title: screen.controller.texts.get("_AVG_POWER")
                titleName: "avgPowerTitle"
                value: screen.controller.avgPower
                valueName: "avgPowerValue"
                unit: screen.controller.avgPowerUnit
                unitName: "avgPowerUnitValue"
            }
        }

        // Page 2 of the dual dashboard: pedal power.
        Item {
            id: pedalPage
            visible: screen.controller.pedalPage
            x: screen.sw
            width: screen.sw
            height: screen.sh

            Image {
                id: pedalBackdrop
                source: "qrc:/pic/main2_RL.png"
                width: sourceSize.width * screen.ps
                height: sourceSize.height * screen.ps
                y: screen.sh * 0.135
                mipmap: true
            }
            Pie {
                // The backdrop's pie centres lie at (304.5, 260) and (745.5, 260).
                x: screen.sw * 0.29 - width / 2
                y: pedalBackdrop.y + 260 * screen.ps - height / 2
                sectors: screen.controller.leftPie
                watts: screen.controller.leftWatts
                wattsName: "leftWattValue"
                unit: screen.controller.texts.get("_WATT")
                unitName: "leftWattTitle"
            }
            Pie {
                x: screen.sw * 0.71 - width / 2
                y: pedalBackdrop.y + 260 * screen.ps - height / 2
                sectors: screen.controller.rightPie
                watts: screen.controller.rightWatts
                wattsName: "rightWattValue"
                unit: screen.controller.texts.get("_WATT")
                unitName: "rightWattTitle"
            }

            BarSide {
                side: "left"
                title: screen.controller.texts.get("_LEFT")
                percent: screen.controller.leftPercent
                lit: screen.controller.leftLit
                cx: 0.27
            }
            BarSide {
                side: "right"
                title: screen.controller.texts.get("_RIGHT")
                percent: screen.controller.rightPercent
                lit: screen.controller.rightLit
                cx: 0.73
            }

            FitText {
                objectName: "piePowerTitle"
                text: screen.controller.texts.get("_POWER")
                width: screen.sw * 0.3
                x: (screen.sw - width) / 2
                y: screen.sh * 0.5 - height / 2
                color: screen.lightBlue
                font.pixelSize: screen.sh * 0.026
            }
            Text {
                objectName: "piePowerValue"
                text: screen.controller.power
                x: (screen.sw - width) / 2
                y: screen.sh * 0.56 - height / 2
                color: "white"
                font.pixelSize: screen.sh * 0.07
            }

            Image {
                id: cadenceStrip
                source: "qrc:/pic/roundRect.png"
                width: sourceSize.width * screen.ps
                height: sourceSize.height * screen.ps
                x: (screen.sw - width) / 2
                y: screen.sh * 0.745 - height / 2
                mipmap: true
            }
            FitText {
                objectName: "pieCadenceTitle"
                text: screen.controller.texts.get("_CADENCE")
                width: cadenceStrip.width * 0.5
                horizontalAlignment: Text.AlignLeft
                x: cadenceStrip.x + cadenceStrip.width * 0.06
                anchors.verticalCenter: cadenceStrip.verticalCenter
                color: "black"
                opacity: 0.7
                font.pixelSize: screen.sh * 0.026
            }
            Text {
                objectName: "pieCadenceValue"
                text: screen.controller.cadenceRpm
                x: cadenceStrip.x + cadenceStrip.width * 0.94 - width
                anchors.verticalCenter: cadenceStrip.verticalCenter
                color: "black"
                opacity: 0.7
                font.pixelSize: screen.sh * 0.026
                font.bold: true
            }
        }

        // The last page: live values.
        Item {
            id: livePage
            x: screen.sw * (screen.controller.pageCount - 1)
            width: screen.sw
            height: screen.sh

            Line {
                x: screen.sw / 2
                y: screen.sh * 0.14
                width: 1
                height: screen.sh * 0.12
            }
            Line {
                x: screen.sw * 0.06
                y: screen.sh * 0.265
                width: screen.sw * 0.88
                height: 1
            }
            Line {
                x: screen.sw * 0.06
                y: screen.sh * 0.44
                width: screen.sw * 0.88
                height: 1
            }
            Line {
                x: screen.sw / 2
                y: screen.sh * 0.45
                width: 1
                height: screen.sh * 0.12
            }
            Line {
                visible: screen.controller.balanceShown
                x: screen.sw * 0.06
                y: screen.sh * 0.58
                width: screen.sw * 0.88
                height: 1
            }
            Figure {
                cx: 0.25
                cy: 0.215
                title: screen.controller.texts.get("_CADENCE")
                titleName: "cadenceTitle"
                value: screen.controller.cadence
                valueName: "cadenceValue"
            }
            Figure {
                cx: 0.75
                cy: 0.215
                title: screen.controller.texts.get("_HEART_RATE")
                titleName: "heartRateTitle"
                value: screen.controller.heartRate
                valueName: "heartRateValue"
            }
            Figure {
                cx: 0.5
                cy: 0.37
                valueSize: 0.11
                titleWidth: 0.6
                title: screen.controller.texts.get("_POWER")
                titleName: "powerTitle"
                value: screen.controller.power
                valueName: "powerValue"
            }
            Figure {
                cx: 0.25
                cy: 0.52
                valueSize: 0.05
                title: screen.controller.texts.get("_WORKOUT_TIME")
                titleName: "workoutTimeTitle"
                value: screen.controller.workoutTime
                valueName: "workoutTimeValue"
                paused: screen.ride.paused
            }
            Figure {
                cx: 0.75
                cy: 0.52
                valueSize: 0.05
                title: screen.controller.texts.get("_SPEED")
                titleName: "speedTitle"
                value: screen.controller.speed
                valueName: "speedValue"
                unit: screen.controller.speedUnit
                unitName: "speedUnitValue"
            }

            Item {
                id: balancePart
                visible: screen.controller.balanceShown
                anchors.fill: parent

                FitText {
                    objectName: "pedalBalanceTitle"
                    text: screen.controller.texts.get("_PEDAL_BALANCE")
                    width: screen.sw * 0.5
                    x: (screen.sw - width) / 2
                    y: screen.sh * 0.625 - height / 2
                    color: screen.lightBlue
                    font.pixelSize: screen.sh * 0.026
                }
                Text {
                    objectName: "pedalBalanceLeftValue"
                    text: screen.controller.leftPercent
                    x: screen.sw * 0.14 - width / 2
                    y: screen.sh * 0.625 - height / 2
                    color: "white"
                    font.pixelSize: screen.sh * 0.034
                }
                Text {
                    objectName: "pedalBalanceRightValue"
                    text: screen.controller.rightPercent
                    x: screen.sw * 0.86 - width / 2
                    y: screen.sh * 0.625 - height / 2
                    color: "white"
                    font.pixelSize: screen.sh * 0.034
                }
                Image {
                    id: balanceBar
                    objectName: "balanceBar"
                    source: "qrc:/pic/balance_bar.png"
                    width: sourceSize.width * screen.ps
                    height: sourceSize.height * screen.ps
                    x: (screen.sw - width) / 2
                    y: screen.sh * 0.69 - height / 2
                    mipmap: true
                }
                Image {
                    objectName: "balancePointer"
                    source: "qrc:/pic/cursor.png"
                    width: sourceSize.width * screen.ps
                    height: sourceSize.height * screen.ps
                    // Its tip (top centre) hangs from the bar's bottom edge.
                    x: screen.sw / 2 + balanceBar.width * screen.controller.pointerShift - width / 2
                    y: balanceBar.y + balanceBar.height
                    mipmap: true
                }
            }
        }
    }

    // Touches anywhere on the pages move the strip.
    MouseArea {
        objectName: "pageStrip"
        y: screen.sh * 0.12
        width: screen.sw
        height: screen.sh * 0.68
        preventStealing: true
        onPressed: mouse => screen.controller.touchBegan(mouse.x)
        onPositionChanged: mouse => screen.controller.touchMoved(mouse.x)
        onReleased: mouse => screen.controller.touchEnded(mouse.x)
        onCanceled: screen.controller.touchCanceled()
    }

    Row {
        y: screen.sh * 0.83 - height / 2
        x: (screen.sw - width) / 2
        spacing: screen.sw * 0.035
        Repeater {
            model: screen.controller.pageCount
            Item {
                id: dot
                required property int index
                objectName: "pageDot" + (index + 1)
                width: ring.width
                height: ring.height
                Image {
                    objectName: "pageDot" + (dot.index + 1) + "Current"
                    source: "qrc:/pic/dot_o.png"
                    anchors.fill: parent
                    visible: screen.controller.dotPage === dot.index + 1
                    mipmap: true
                }
                Image {
                    id: ring
                    source: "qrc:/pic/dot_x.png"
                    width: sourceSize.width * screen.ps
                    height: sourceSize.height * screen.ps
                    mipmap: true
                }
            }
        }
    }

    Item {
        objectName: "backIcon"
        width: screen.sw / 6
        height: screen.sw / 6
        x: 0
        y: screen.sh * 0.05 - height / 2
        Image {
            source: "qrc:/pic/icon_back_white.png"
            width: sourceSize.width * screen.ps
            height: sourceSize.height * screen.ps
            anchors.centerIn: parent
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: Persistent.testAlpha
            MouseArea {
                anchors.fill: parent
                onClicked: screen.controller.goBack()
            }
        }
    }

    Tab {
        objectName: "bluetoothTab"
        icon: "icon_blue"
        label: screen.controller.texts.get("_BLUETOOTH")
        centerX: 1 / 6
        visible: screen.ride.navigationShown
        onTriggered: screen.controller.openBluetooth()
    }
    Tab {
        objectName: "historyTab"
        icon: "icon_recode"
        label: screen.controller.texts.get("_HISTORY_RECORD")
        centerX: 3 / 6
        visible: screen.ride.navigationShown
        onTriggered: screen.controller.openHistory()
    }
    Tab {
        objectName: "parameterTab"
        icon: "icon_info"
        label: screen.controller.texts.get("_PARAMETER")
        centerX: 5 / 6
        visible: screen.ride.navigationShown
        onTriggered: screen.controller.openParameter()
    }
    RideTabs {
        anchors.fill: parent
        ride: screen.ride
    }

    EndRideDialog {
        objectName: "endRideDialog"
        anchors.fill: parent
        ride: screen.ride
    }
}
