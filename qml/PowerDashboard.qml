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

    // A balance bar with its side title and the side's share above it.
    component BarSide: Item {
        id: barSide
        property string side
        property string title
        property string percent
        property int lit
        property real cx

        Label {
            id: sideTitle
            objectName: barSide.side + "Title"
            text: barSide.title
            x: screen.sw * barSide.cx - (width + sidePercent.width + screen.sw * 0.01) / 2
            y: screen.sh * 0.415 - height / 2
            color: Colors.accent
            font.pixelSize: screen.sh * 0.026
            font.bold: true
        }
        Label {
            id: sidePercent
            objectName: barSide.side + "PercentValue"
            text: barSide.percent
            x: sideTitle.x + sideTitle.width + screen.sw * 0.01
            anchors.baseline: sideTitle.baseline
            color: Colors.text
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

        // Each page is drawn only while it is on screen, and the controller tells it about
        // its values only then. Page 1: the four-week overview.
        Overview {
            visible: (screen.controller.shownPages & 1) !== 0
            figures: screen.controller.overview
            screen: screen.controller
            modeLabel: screen.controller.texts.get("_BIKING")
            modeLabelName: "bikingTitle"
        }

        // Page 2 of the dual dashboard: pedal power.
        Item {
            id: pedalPage
            visible: screen.controller.pedalPage && (screen.controller.shownPages & 2) !== 0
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
                // The page comes on screen by a swipe, long after the dashboard is built: its
                // largest picture is decoded off the UI thread meanwhile.
                asynchronous: true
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
                percent: screen.controller.pieLeftPercent
                lit: screen.controller.leftLit
                cx: 0.27
            }
            BarSide {
                side: "right"
                title: screen.controller.texts.get("_RIGHT")
                percent: screen.controller.pieRightPercent
                lit: screen.controller.rightLit
                cx: 0.73
            }

            FitText {
                objectName: "piePowerTitle"
                text: screen.controller.texts.get("_POWER")
                width: screen.sw * 0.3
                x: (screen.sw - width) / 2
                y: screen.sh * 0.5 - height / 2
                color: Colors.accent
                font.pixelSize: screen.sh * 0.026
            }
            Label {
                objectName: "piePowerValue"
                text: screen.controller.piePower
                x: (screen.sw - width) / 2
                y: screen.sh * 0.56 - height / 2
                color: Colors.text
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
                color: Colors.darkText
                opacity: 0.7
                font.pixelSize: screen.sh * 0.026
            }
            Label {
                objectName: "pieCadenceValue"
                text: screen.controller.cadenceRpm
                x: cadenceStrip.x + cadenceStrip.width * 0.94 - width
                anchors.verticalCenter: cadenceStrip.verticalCenter
                color: Colors.darkText
                opacity: 0.7
                font.pixelSize: screen.sh * 0.026
                font.bold: true
            }
        }

        // The last page: live values.
        Item {
            id: livePage
            visible: (screen.controller.shownPages & (1 << (screen.controller.pageCount - 1))) !== 0
            x: screen.sw * (screen.controller.pageCount - 1)
            width: screen.sw
            height: screen.sh

            Divider {
                x: screen.sw / 2
                y: screen.sh * 0.14
                width: 1
                height: screen.sh * 0.12
            }
            Divider {
                x: screen.sw * 0.06
                y: screen.sh * 0.265
                width: screen.sw * 0.88
                height: 1
            }
            Divider {
                x: screen.sw * 0.06
                y: screen.sh * 0.44
                width: screen.sw * 0.88
                height: 1
            }
            Divider {
                x: screen.sw / 2
                y: screen.sh * 0.45
                width: 1
                height: screen.sh * 0.12
            }
            Divider {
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
                spokenUnit: screen.controller.texts.get("SPOKEN_RPM")
            }
            Figure {
                cx: 0.75
                cy: 0.215
                title: screen.controller.texts.get("_HEART_RATE")
                titleName: "heartRateTitle"
                value: screen.controller.heartRate
                valueName: "heartRateValue"
                spokenUnit: screen.controller.texts.get("SPOKEN_BPM")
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
                spokenUnit: screen.controller.texts.get("SPOKEN_WATTS")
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
                    color: Colors.accent
                    font.pixelSize: screen.sh * 0.026
                }
                Label {
                    objectName: "pedalBalanceLeftValue"
                    text: screen.controller.leftPercent
                    x: screen.sw * 0.14 - width / 2
                    y: screen.sh * 0.625 - height / 2
                    color: Colors.text
                    font.pixelSize: screen.sh * 0.034
                }
                Label {
                    objectName: "pedalBalanceRightValue"
                    text: screen.controller.rightPercent
                    x: screen.sw * 0.86 - width / 2
                    y: screen.sh * 0.625 - height / 2
                    color: Colors.text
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
    // First in the Tab order, as it is first to read; nothing it overlaps.
    BackIcon {
        objectName: "backIcon"
        name: screen.controller.texts.get("_BACK")
        onTriggered: screen.controller.goBack()
    }

    // Tab reaches it too; an arrow swipes it a page on or back.
    MouseArea {
        objectName: "pageStrip"
        y: screen.sh * 0.12
        width: screen.sw
        height: screen.sh * 0.68
        preventStealing: true
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTabList
        Accessible.name: screen.controller.pageName
        Accessible.focusable: true
        Keys.onLeftPressed: screen.controller.pageKey(-1)
        Keys.onRightPressed: screen.controller.pageKey(1)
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

    NavigationTabs {
        screen: screen.controller
        visible: screen.ride.navigationShown
        onBluetooth: screen.controller.openBluetooth()
        onHistory: screen.controller.openHistory()
        onParameter: screen.controller.openParameter()
    }
    RideTabs {
        anchors.fill: parent
        ride: screen.ride
        screen: screen.controller
    }

    EndRideDialog {
        objectName: "endRideDialog"
        anchors.fill: parent
        ride: screen.ride
    }
}
