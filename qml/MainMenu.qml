// The power-meter dashboards `mainMenu` and `mainMenu_single`: a strip of pages (overview,
// pedal power where the variant has it, live values) that the finger swipes, the page dots,
// the back icon, the seven-slot tab bar and the end-of-ride dialog on top.
import QtQuick
import "components"

Item {
    id: screen
    property var controller
    readonly property var ride: controller.ride
    readonly property var t: controller.texts
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H
    readonly property real ps: persistent.picScale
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

        FitText {
            objectName: figure.titleName
            text: figure.title
            width: sw * figure.titleWidth
            x: sw * figure.cx - width / 2
            y: figure.titleBelow ? valueRow.y + valueRow.height : valueRow.y - height
            color: screen.lightBlue
            font.pixelSize: sh * 0.024
        }
        Item {
            id: valueRow
            // Value and unit are centred together and shrink, never wrap, when a large
            // total would reach the next quadrant.
            readonly property real naturalWidth: valueLabel.contentWidth
                                                 + (unitLabel.visible ? unitLabel.contentWidth : 0)
            x: sw * figure.cx - naturalWidth / 2
            y: sh * figure.cy - valueLabel.height / 2
            width: naturalWidth
            height: valueLabel.height
            scale: Math.min(1, sw * 0.46 / Math.max(1, naturalWidth))

            Text {
                id: valueLabel
                objectName: figure.valueName
                text: figure.value
                color: "white"
                font.pixelSize: sh * figure.valueSize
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
                font.pixelSize: sh * 0.026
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
            x: sw * barSide.cx - (width + sidePercent.width + sw * 0.01) / 2
            y: sh * 0.415 - height / 2
            color: screen.lightBlue
            font.pixelSize: sh * 0.026
            font.bold: true
        }
        Text {
            id: sidePercent
            objectName: barSide.side + "PercentValue"
            text: barSide.percent
            x: sideTitle.x + sideTitle.width + sw * 0.01
            anchors.baseline: sideTitle.baseline
            color: "white"
            font.pixelSize: sh * 0.026
        }
        BalanceBar {
            objectName: barSide.side + "BalanceBar"
            x: sw * barSide.cx - width / 2
            y: sh * 0.44
            lit: barSide.lit
        }
    }

    Item {
        id: strip
        x: controller.pageOffset
        width: sw * controller.pageCount
        height: sh

        // Page 1: the four-week overview.
        Item {
            id: overviewPage
            width: sw
            height: sh

            Text {
                objectName: "bikingTitle"
                text: t["_BIKING"] || ""
                x: (sw - width) / 2
                y: sh * 0.165 - height / 2
                color: screen.lightBlue
                font.pixelSize: sh * 0.03
                font.bold: true
            }
            FitText {
                objectName: "summaryOverview4WeeksTitle"
                text: t["_SUMMARY_OVERVIEW_4_WEEKS"] || ""
                width: sw * 0.9
                x: (sw - width) / 2
                y: sh * 0.21 - height / 2
                color: "white"
                font.pixelSize: sh * 0.026
            }
            Line {
                x: sw * 0.06
                y: sh * 0.505
                width: sw * 0.88
                height: 1
            }
            Line {
                x: sw / 2
                y: sh * 0.28
                width: 1
                height: sh * 0.46
            }
            Figure {
                titleBelow: true
                cx: 0.25
                cy: 0.37
                title: t["_WORKOUTS"] || ""
                titleName: "workoutsTitle"
                value: controller.workouts
                valueName: "workoutsValue"
            }
            Figure {
                titleBelow: true
                cx: 0.75
                cy: 0.37
                title: t["_DISTANCE"] || ""
                titleName: "distanceTitle"
                value: controller.distance
                valueName: "distanceValue"
                unit: controller.distanceUnit
                unitName: "distanceUnitValue"
            }
            Figure {
                titleBelow: true
                cx: 0.25
                cy: 0.63
                title: t["_TIME"] || ""
                titleName: "timeTitle"
                value: controller.totalTime
                valueName: "timeValue"
            }
            Figure {
                titleBelow: true
                cx: 0.75
                cy: 0.63
                title: t["_AVG_POWER"] || ""
                titleName: "avgPowerTitle"
                value: controller.avgPower
                valueName: "avgPowerValue"
                unit: controller.avgPowerUnit
                unitName: "avgPowerUnitValue"
            }
        }

        // Page 2 of the dual dashboard: pedal power.
        Item {
            id: pedalPage
            visible: controller.pedalPage
            x: sw
            width: sw
            height: sh

            Image {
                id: pedalBackdrop
                source: "qrc:/pic/main2_RL.png"
                width: sourceSize.width * ps
                height: sourceSize.height * ps
                y: sh * 0.135
                mipmap: true
            }
            Pie {
                // The backdrop's pie centres lie at (304.5, 260) and (745.5, 260).
                x: sw * 0.29 - width / 2
                y: pedalBackdrop.y + 260 * ps - height / 2
                sectors: controller.leftPie
                watts: controller.leftWatts
                wattsName: "leftWattValue"
                unit: t["_WATT"] || ""
                unitName: "leftWattTitle"
            }
            Pie {
                x: sw * 0.71 - width / 2
                y: pedalBackdrop.y + 260 * ps - height / 2
                sectors: controller.rightPie
                watts: controller.rightWatts
                wattsName: "rightWattValue"
                unit: t["_WATT"] || ""
                unitName: "rightWattTitle"
            }

            BarSide {
                side: "left"
                title: t["_LEFT"] || ""
                percent: controller.leftPercent
                lit: controller.leftLit
                cx: 0.27
            }
            BarSide {
                side: "right"
                title: t["_RIGHT"] || ""
                percent: controller.rightPercent
                lit: controller.rightLit
                cx: 0.73
            }

            FitText {
                objectName: "piePowerTitle"
                text: t["_POWER"] || ""
                width: sw * 0.3
                x: (sw - width) / 2
                y: sh * 0.5 - height / 2
                color: screen.lightBlue
                font.pixelSize: sh * 0.026
            }
            Text {
                objectName: "piePowerValue"
                text: controller.power
                x: (sw - width) / 2
                y: sh * 0.56 - height / 2
                color: "white"
                font.pixelSize: sh * 0.07
            }

            Image {
                id: cadenceStrip
                source: "qrc:/pic/roundRect.png"
                width: sourceSize.width * ps
                height: sourceSize.height * ps
                x: (sw - width) / 2
                y: sh * 0.745 - height / 2
                mipmap: true
            }
            FitText {
                objectName: "pieCadenceTitle"
                text: t["_CADENCE"] || ""
                width: cadenceStrip.width * 0.5
                horizontalAlignment: Text.AlignLeft
                x: cadenceStrip.x + cadenceStrip.width * 0.06
                anchors.verticalCenter: cadenceStrip.verticalCenter
                color: "black"
                opacity: 0.7
                font.pixelSize: sh * 0.026
            }
            Text {
                objectName: "pieCadenceValue"
                text: controller.cadenceRpm
                x: cadenceStrip.x + cadenceStrip.width * 0.94 - width
                anchors.verticalCenter: cadenceStrip.verticalCenter
                color: "black"
                opacity: 0.7
                font.pixelSize: sh * 0.026
                font.bold: true
            }
        }

        // The last page: live values.
        Item {
            id: livePage
            x: sw * (controller.pageCount - 1)
            width: sw
            height: sh

            Line {
                x: sw / 2
                y: sh * 0.14
                width: 1
                height: sh * 0.12
            }
            Line {
                x: sw * 0.06
                y: sh * 0.265
                width: sw * 0.88
                height: 1
            }
            Line {
                x: sw * 0.06
                y: sh * 0.44
                width: sw * 0.88
                height: 1
            }
            Line {
                x: sw / 2
                y: sh * 0.45
                width: 1
                height: sh * 0.12
            }
            Line {
                visible: controller.balanceShown
                x: sw * 0.06
                y: sh * 0.58
                width: sw * 0.88
                height: 1
            }
            Figure {
                cx: 0.25
                cy: 0.215
                title: t["_CADENCE"] || ""
                titleName: "cadenceTitle"
                value: controller.cadence
                valueName: "cadenceValue"
            }
            Figure {
                cx: 0.75
                cy: 0.215
                title: t["_HEART_RATE"] || ""
                titleName: "heartRateTitle"
                value: controller.heartRate
                valueName: "heartRateValue"
            }
            Figure {
                cx: 0.5
                cy: 0.37
                valueSize: 0.11
                titleWidth: 0.6
                title: t["_POWER"] || ""
                titleName: "powerTitle"
                value: controller.power
                valueName: "powerValue"
            }
            Figure {
                cx: 0.25
                cy: 0.52
                valueSize: 0.05
                title: t["_WORKOUT_TIME"] || ""
                titleName: "workoutTimeTitle"
                value: controller.workoutTime
                valueName: "workoutTimeValue"
            }
            Figure {
                cx: 0.75
                cy: 0.52
                valueSize: 0.05
                title: t["_SPEED"] || ""
                titleName: "speedTitle"
                value: controller.speed
                valueName: "speedValue"
                unit: controller.speedUnit
                unitName: "speedUnitValue"
            }

            Item {
                id: balancePart
                visible: controller.balanceShown
                anchors.fill: parent

                FitText {
                    objectName: "pedalBalanceTitle"
                    text: t["_PEDAL_BALANCE"] || ""
                    width: sw * 0.5
                    x: (sw - width) / 2
                    y: sh * 0.625 - height / 2
                    color: screen.lightBlue
                    font.pixelSize: sh * 0.026
                }
                Text {
                    objectName: "pedalBalanceLeftValue"
                    text: controller.leftPercent
                    x: sw * 0.14 - width / 2
                    y: sh * 0.625 - height / 2
                    color: "white"
                    font.pixelSize: sh * 0.034
                }
                Text {
                    objectName: "pedalBalanceRightValue"
                    text: controller.rightPercent
                    x: sw * 0.86 - width / 2
                    y: sh * 0.625 - height / 2
                    color: "white"
                    font.pixelSize: sh * 0.034
                }
                Image {
                    id: balanceBar
                    objectName: "balanceBar"
                    source: "qrc:/pic/balance_bar.png"
                    width: sourceSize.width * ps
                    height: sourceSize.height * ps
                    x: (sw - width) / 2
                    y: sh * 0.69 - height / 2
                    mipmap: true
                }
                Image {
                    objectName: "balancePointer"
                    source: "qrc:/pic/cursor.png"
                    width: sourceSize.width * ps
                    height: sourceSize.height * ps
                    // Its tip (top centre) hangs from the bar's bottom edge.
                    x: sw / 2 + balanceBar.width * controller.pointerShift - width / 2
                    y: balanceBar.y + balanceBar.height
                    mipmap: true
                }
            }
        }
    }

    // Touches anywhere on the pages move the strip.
    MouseArea {
        objectName: "pageStrip"
        y: sh * 0.12
        width: sw
        height: sh * 0.68
        preventStealing: true
        onPressed: mouse => controller.touchBegan(mouse.x)
        onPositionChanged: mouse => controller.touchMoved(mouse.x)
        onReleased: mouse => controller.touchEnded(mouse.x)
        onCanceled: controller.touchCanceled()
    }

    Row {
        y: sh * 0.83 - height / 2
        x: (sw - width) / 2
        spacing: sw * 0.035
        Repeater {
            model: controller.pageCount
            Item {
                objectName: "pageDot" + (index + 1)
                width: ring.width
                height: ring.height
                Image {
                    objectName: "pageDot" + (index + 1) + "Current"
                    source: "qrc:/pic/dot_o.png"
                    anchors.fill: parent
                    visible: controller.dotPage === index + 1
                    mipmap: true
                }
                Image {
                    id: ring
                    source: "qrc:/pic/dot_x.png"
                    width: sourceSize.width * ps
                    height: sourceSize.height * ps
                    mipmap: true
                }
            }
        }
    }

    Item {
        objectName: "backIcon"
        width: sw / 6
        height: sw / 6
        x: 0
        y: sh * 0.05 - height / 2
        Image {
            source: "qrc:/pic/icon_back_white.png"
            width: sourceSize.width * ps
            height: sourceSize.height * ps
            anchors.centerIn: parent
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: persistent.testAlpha
            MouseArea {
                anchors.fill: parent
                onClicked: controller.goBack()
            }
        }
    }

    Tab {
        objectName: "bluetoothTab"
        icon: "icon_blue"
        label: t["_BLUETOOTH"] || ""
        centerX: 1 / 6
        visible: ride.navigationShown
        onTriggered: controller.openBluetooth()
    }
    Tab {
        objectName: "historyTab"
        icon: "icon_recode"
        label: t["_HISTORY_RECORD"] || ""
        centerX: 3 / 6
        visible: ride.navigationShown
        onTriggered: controller.openHistory()
    }
    Tab {
        objectName: "parameterTab"
        icon: "icon_info"
        label: t["_PARAMETER"] || ""
        centerX: 5 / 6
        visible: ride.navigationShown
        onTriggered: controller.openParameter()
    }
    Tab {
        objectName: "stopTab"
        icon: "icon_stop"
        centerX: 1 / 6
        visible: ride.stopShown
        onTriggered: ride.stop()
    }
    Tab {
        objectName: "pauseTab"
        icon: "icon_pause"
        centerX: 5 / 6
        visible: ride.pauseShown
        onTriggered: ride.pause()
    }
    Tab {
        objectName: "playTab"
        icon: "icon_play"
        centerX: 3 / 6
        visible: ride.playShown
        onTriggered: ride.play()
    }
    Tab {
        objectName: "resumeTab"
        icon: "icon_play"
        centerX: 5 / 6
        visible: ride.resumeShown
        onTriggered: ride.resume()
    }

    EndRideDialog {
        objectName: "endRideDialog"
        anchors.fill: parent
        ride: screen.ride
    }
}
