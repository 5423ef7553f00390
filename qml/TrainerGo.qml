// The trainer workout screen `trainerGo`: the mode tabs, the panel of the current mode (the
// level bar, the ERG wheels, or the slope and wind wheels), the live values in four fields,
// the workout time, the ride-control tabs and the end-of-ride dialog on top.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"
import "components/spoken.js" as Spoken

Item {
    id: screen
    required property TrainerGoController controller
    readonly property RideControls ride: controller.ride
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real ps: Persistent.picScale
    // x(L): level 0 at a tenth of the width, level 100 at nine tenths.
    function levelX(level: int): real {
        return sw / 10 + level * (sw * 0.8) / 100
    }

    // A title over its value, centred on (cx, cy) of the value; the unit follows the value.
    component Field: Item {
        id: field
        property string title
        property string value
        property string unit
        property string titleName
        property string valueName
        property string unitName
        property real cx
        property real cy
        property string spokenUnit

        Accessible.role: Accessible.StaticText
        Accessible.name: field.title
        Accessible.description: Spoken.figure(field.title, field.value, field.unit,
                                              field.spokenUnit)

        FitText {
            Accessible.ignored: true  // its owner says it
            objectName: field.titleName
            text: field.title
            width: screen.sw * 0.42
            x: screen.sw * field.cx - width / 2
            y: valueRow.y - height
            color: Colors.accent
            font.pixelSize: screen.sh * 0.024
        }
        Item {
            id: valueRow
            readonly property real naturalWidth: valueLabel.contentWidth
                                                 + (unitLabel.visible ? screen.sw * 0.01
                                                                        + unitLabel.contentWidth : 0)
            x: screen.sw * field.cx - naturalWidth / 2
            y: screen.sh * field.cy - valueLabel.height / 2
            width: naturalWidth
            height: valueLabel.height
            scale: Math.min(1, screen.sw * 0.46 / Math.max(1, naturalWidth))

            Label {
                Accessible.ignored: true  // its owner says it
                id: valueLabel
                objectName: field.valueName
                text: field.value
                color: Colors.text
                font.pixelSize: screen.sh * 0.055
            }
            Label {
                Accessible.ignored: true  // its owner says it
                id: unitLabel
                objectName: field.unitName
                visible: field.unitName.length > 0
                text: field.unit
                // A gap of a hundredth of the width after the value.
                x: valueLabel.contentWidth + screen.sw * 0.01
                anchors.baseline: valueLabel.baseline
                color: Colors.text
                opacity: 0.85
                font.pixelSize: screen.sh * 0.026
            }
        }
    }

    // A framed box of digit wheels with its title above; dark while a change waits for the
    // trainer's reply.
    component WheelBox: Item {
        id: box
        property string title
        property string titleName
        property var wheels: []
        property int firstNumber: 1  // wheel1 … wheel8 across the panels
        property bool dark
        property real cx
        property real wheelWidth
        property int pointAfter: -1  // the decimal point after this wheel (0-based)

        readonly property real wheelHeight: screen.sh * 0.16
        width: wheelWidth * wheels.length + screen.sw * 0.04
        height: wheelHeight + screen.sh * 0.02
        x: screen.sw * cx - width / 2
        y: screen.sh * 0.37 - height / 2

        // Two lines at most for a long language, shrinking only when a word is wider still.
        Label {
            objectName: box.titleName
            text: box.title
            width: Math.max(box.width, screen.sw * 0.4)
            height: screen.sh * 0.07
            x: (box.width - width) / 2
            y: -height - screen.sh * 0.006
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            color: Colors.text
            font.pixelSize: screen.sh * 0.026
        }
        Rectangle {
            anchors.fill: parent
            radius: screen.sw * 0.02
            color: box.dark ? Colors.darkBox : "transparent"
            border.width: 3
            border.color: Colors.boxEdge
        }
        Row {
            anchors.centerIn: parent
            Repeater {
                model: box.wheels
                Item {
                    id: slot
                    required property int index
                    required property var modelData
                    width: box.wheelWidth
                    height: box.wheelHeight

                    PickerWheel {
                        wheel: slot.modelData
                        name: "wheel" + (box.firstNumber + slot.index)
                        spokenName: box.title + ", "
                                    + screen.controller.texts.get("DIGIT").arg(slot.index + 1)
                    }
                    // Short lines above and below the centre row.
                    Repeater {
                        model: [-0.5, 0.5]
                        Rectangle {
                            id: mark
                            required property real modelData
                            width: box.wheelWidth * 0.6
                            height: Math.max(1, screen.sh * 0.002)
                            x: (box.wheelWidth - width) / 2
                            y: box.wheelHeight / 2 + mark.modelData * box.wheelHeight / 3
                               - height / 2
                            color: Colors.mark
                        }
                    }
                    Rectangle {
                        visible: slot.index === box.pointAfter
                        width: screen.sw * 0.014
                        height: width
                        radius: width / 2
                        x: box.wheelWidth - width / 2
                        y: box.wheelHeight / 2 + screen.sh * 0.014
                        color: Colors.line
                    }
                }
            }
        }
    }

    component Line: Rectangle {
        color: Colors.line
        opacity: 0.25
    }

    // Sized from the screen metrics: a full backdrop of its own over the title and logo.
    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/BG_full.png"
    }
    Item {
        y: screen.sh * 0.86
        width: screen.sw
        height: screen.sh - y
        clip: true
        Image {
            y: -screen.sh * 0.86
            width: screen.sw
            height: screen.sh
            source: "qrc:/pic/bar.png"
        }
    }

    // The mode tabs; the current one stands out white with a light-blue edge, the others are
    // opaque and dimmer, so every label reads on its tab.
    Repeater {
        model: [{ name: "resistTab", key: "_RESIST", cx: 0.2 },
                { name: "ergTab", key: "_ERG", cx: 0.5 },
                { name: "simTab", key: "_SIM", cx: 0.8 }]
        Rectangle {
            id: modeTab
            required property int index
            required property var modelData
            readonly property bool current: screen.controller.mode === index + 1
            objectName: modelData.name
            width: screen.sw * 0.27
            height: screen.sh * 0.055
            x: screen.sw * modelData.cx - width / 2
            y: screen.sh * 0.125 - height / 2
            radius: height * 0.2
            color: current ? Colors.modeTabCurrent : Colors.modeTabOther
            opacity: current ? 0.96 : 1
            border.width: current ? 3 : 0
            border.color: Colors.modeTabEdge
            FitText {
                Accessible.ignored: true  // said by the control it labels
                objectName: modeTab.modelData.name + "Label"
                anchors.fill: parent
                anchors.margins: parent.height * 0.15
                text: screen.controller.texts.get(modeTab.modelData.key)
                color: Colors.modeTabLabel
                font.pixelSize: screen.sh * 0.026
                font.bold: true
            }
            TouchArea {
                anchors.fill: parent
                name: screen.controller.texts.get(modeTab.modelData.key)
                role: Accessible.PageTab
                onActivated: screen.controller.selectMode(modeTab.index + 1)
            }
        }
    }

    // RESIST: the level bar.
    Item {
        id: resistPanel
        anchors.fill: parent
        visible: screen.controller.mode === 1 && !screen.controller.planDriving

        FitText {
            objectName: "resistanceLevelTitle"
            text: screen.controller.texts.get("_RESISTANCE_LEVEL")
            width: screen.sw * 0.8
            x: (screen.sw - width) / 2
            y: screen.sh * 0.22 - height / 2
            color: Colors.text
            font.pixelSize: screen.sh * 0.026
        }
        Label {
            objectName: "resistanceLevelValue"
            text: screen.controller.levelText
            x: (screen.sw - width) / 2
            y: screen.sh * 0.28 - height / 2
            color: Colors.text
            font.pixelSize: screen.sh * 0.055
        }
        Item {
            id: levelBar
            objectName: "levelBar"
            width: screen.sw * 0.84
            height: screen.sw * 0.2
            x: (screen.sw - width) / 2
            y: screen.sh * screen.controller.barY - height / 2
            // Tab reaches it; an arrow moves the level a step as a drag of the cursor does.
            activeFocusOnTab: resistPanel.visible
            Accessible.role: Accessible.Slider
            Accessible.name: screen.controller.texts.get("_RESISTANCE_LEVEL")
            Accessible.description: screen.controller.levelText
            Accessible.focusable: true
            Keys.onLeftPressed: screen.controller.levelStep(-1)
            Keys.onDownPressed: screen.controller.levelStep(-1)
            Keys.onRightPressed: screen.controller.levelStep(1)
            Keys.onUpPressed: screen.controller.levelStep(1)

            Image {
                source: "qrc:/pic/resisBar2.png"
                width: parent.width
                height: sourceSize.height * width / Math.max(1, sourceSize.width)
                anchors.verticalCenter: parent.verticalCenter
                mipmap: true
            }
            Repeater {
                model: 21
                Rectangle {
                    id: tick
                    required property int index
                    width: Math.max(1, screen.sw * 0.004)
                    height: screen.sh * (tick.index % 2 === 0 ? 0.014 : 0.008)
                    x: screen.levelX(tick.index * 5) - levelBar.x - width / 2
                    y: levelBar.height / 2 + screen.sh * 0.02
                    color: Colors.line
                    opacity: 0.7
                }
            }
            Label {
                text: "0"
                x: screen.levelX(0) - levelBar.x - width / 2
                y: levelBar.height / 2 + screen.sh * 0.038
                color: Colors.text
                opacity: 0.8
                font.pixelSize: screen.sh * 0.022
            }
            Label {
                text: "100"
                x: screen.levelX(100) - levelBar.x - width / 2
                y: levelBar.height / 2 + screen.sh * 0.038
                color: Colors.text
                opacity: 0.8
                font.pixelSize: screen.sh * 0.022
            }
        }
        // The cursor's touch area follows the cursor; it keeps the finger of a drag until it
        // lifts, wherever it goes.
        Item {
            objectName: "levelCursor"
            width: screen.sw * 0.15
            height: screen.sw * 0.2
            x: screen.levelX(screen.controller.cursorLevel) - width / 2
            y: screen.sh * screen.controller.barY - height / 2
            Image {
                source: "qrc:/pic/resisCursor.png"
                width: sourceSize.width * screen.ps
                height: sourceSize.height * screen.ps
                anchors.centerIn: parent
                mipmap: true
            }
            // The finger's grip on the level bar, which is the control a screen reader meets.
            MouseArea {
                anchors.fill: parent
                enabled: resistPanel.visible
                preventStealing: true
                Accessible.ignored: true
                onPressed: screen.controller.levelPressed()
                onPositionChanged: mouse => {
                    // In the screen's coordinates, whatever the window's scale.
                    const p = mapToItem(screen, mouse.x, mouse.y)
                    screen.controller.levelMoved(p.x, p.y)
                }
                onReleased: screen.controller.levelReleased()
                onCanceled: screen.controller.levelReleased()
            }
        }
    }

    // ERG: the target power.
    WheelBox {
        visible: screen.controller.mode === 2 && !screen.controller.planDriving
        enabled: visible
        cx: 0.5
        wheelWidth: screen.sw * 0.2
        wheels: screen.controller.ergWheels
        firstNumber: 1
        dark: screen.controller.ergDark
        title: screen.controller.texts.get("_TARGET_POWER") + " ("
               + screen.controller.texts.get("_WATT") + ")"
        titleName: "targetPowerTitle"
    }

    // SIM: slope and wind side by side.
    WheelBox {
        visible: screen.controller.mode === 3 && !screen.controller.planDriving
        enabled: visible
        cx: 0.29
        wheelWidth: screen.sw * 0.13
        wheels: screen.controller.slopeWheels
        firstNumber: 4
        pointAfter: 1
        dark: screen.controller.slopeDark
        title: screen.controller.texts.get("_SLOPE") + " (%)"
        titleName: "slopeTitle"
    }
    WheelBox {
        visible: screen.controller.mode === 3 && !screen.controller.planDriving
        enabled: visible
        cx: 0.76
        wheelWidth: screen.sw * 0.13
        wheels: screen.controller.windWheels
        firstNumber: 7
        dark: screen.controller.windDark
        title: screen.controller.texts.get("_WIND_SPEED") + " (kph)"
        titleName: "windSpeedTitle"
    }

    // The plan, in place of the mode's panel while it drives the load: its name or the cue of
    // the moment, the target between the time left in the step and in the plan, the next
    // step, the profile with its marker, and the plan's controls. Made only while a plan
    // drives, so a screen without one builds none of it.
    Repeater {
        model: screen.controller.planDriving ? 1 : 0
        Item {
            objectName: "workoutPanel"
            width: screen.sw
            height: screen.sh

            FitText {
                objectName: "workoutCueValue"
                text: screen.controller.planCue.length > 0 ? screen.controller.planCue
                      : screen.controller.planName
                width: screen.sw * 0.88
                x: (screen.sw - width) / 2
                y: screen.sh * 0.185 - height / 2
                color: screen.controller.planCue.length > 0 ? Colors.text : Colors.subtitle
                font.pixelSize: screen.sh * 0.024
                font.bold: screen.controller.planCue.length > 0
            }
            WorkoutFigure {
                cx: 0.18
                title: screen.controller.texts.get("WORKOUT_STEP_LEFT")
                value: screen.controller.planStepLeft
                valueName: "workoutStepLeftValue"
            }
            WorkoutFigure {
                cx: 0.5
                size: screen.sh * 0.05
                title: screen.controller.texts.get("WORKOUT_TARGET") + " ("
                       + screen.controller.texts.get("_WATT") + ")"
                value: screen.controller.planTarget
                valueName: "workoutTargetValue"
            }
            WorkoutFigure {
                cx: 0.82
                title: screen.controller.texts.get("WORKOUT_LEFT")
                value: screen.controller.planLeft
                valueName: "workoutLeftValue"
            }
            FitText {
                objectName: "workoutNextValue"
                text: screen.controller.planComplete ? screen.controller.planNext
                      : screen.controller.texts.get("WORKOUT_NEXT") + ": " + screen.controller.planNext
                width: screen.sw * 0.88
                x: (screen.sw - width) / 2
                y: screen.sh * 0.325 - height / 2
                color: screen.controller.planComplete ? Colors.accent : Colors.subtitle
                font.pixelSize: screen.sh * 0.023
                font.bold: screen.controller.planComplete
            }
            WorkoutProfile {
                objectName: "workoutProgress"
                columns: screen.controller.planColumns
                marker: screen.controller.planMarker
                x: screen.sw * 0.06
                y: screen.sh * 0.35
                width: screen.sw * 0.88
                height: screen.sh * 0.065
            }
            WorkoutButton {
                objectName: "workoutBackButton"
                cx: 0.13
                label: screen.controller.texts.get("WORKOUT_PREVIOUS")
                onPressed: screen.controller.backStep()
            }
            WorkoutButton {
                objectName: "intensityDownButton"
                cx: 0.325
                share: 0.11
                label: "−"
                name: screen.controller.texts.get("WORKOUT_INTENSITY") + " −"
                onPressed: screen.controller.intensityDown()
            }
            Item {
                x: screen.sw * 0.39
                y: screen.sh * 0.43
                width: screen.sw * 0.22
                height: screen.sh * 0.05
                FitText {
                    text: screen.controller.texts.get("WORKOUT_INTENSITY")
                    width: parent.width
                    y: -height * 0.55
                    color: Colors.accent
                    font.pixelSize: screen.sh * 0.016
                }
                Label {
                    objectName: "intensityValue"
                    text: screen.controller.planIntensity
                    anchors.centerIn: parent
                    color: Colors.text
                    font.pixelSize: screen.sh * 0.026
                    font.bold: true
                }
            }
            WorkoutButton {
                objectName: "intensityUpButton"
                cx: 0.675
                share: 0.11
                label: "+"
                name: screen.controller.texts.get("WORKOUT_INTENSITY") + " +"
                onPressed: screen.controller.intensityUp()
            }
            WorkoutButton {
                objectName: "workoutSkipButton"
                cx: 0.87
                label: screen.controller.texts.get("WORKOUT_SKIP")
                onPressed: screen.controller.skipStep()
            }
        }
    }

    // The live values in four fields divided by a cross.
    Line {
        x: screen.sw * 0.06
        y: screen.sh * 0.64
        width: screen.sw * 0.88
        height: 1
    }
    Line {
        x: screen.sw / 2
        y: screen.sh * 0.515
        width: 1
        height: screen.sh * 0.25
    }
    Field {
        cx: 0.25
        cy: 0.585
        title: screen.controller.texts.get("_POWER")
        titleName: "powerTitle"
        value: screen.controller.power
        valueName: "powerValue"
        spokenUnit: screen.controller.texts.get("SPOKEN_WATTS")
    }
    Field {
        cx: 0.75
        cy: 0.585
        title: screen.controller.texts.get("_SPEED")
        titleName: "speedTitle"
        value: screen.controller.speed
        valueName: "speedValue"
        unit: screen.controller.speedUnit
        unitName: "speedUnitValue"
    }
    Field {
        cx: 0.25
        cy: 0.725
        title: screen.controller.texts.get("_CADENCE")
        titleName: "cadenceTitle"
        value: screen.controller.cadence
        valueName: "cadenceValue"
        spokenUnit: screen.controller.texts.get("SPOKEN_RPM")
    }
    Field {
        cx: 0.75
        cy: 0.725
        title: screen.controller.texts.get("_HEART_RATE")
        titleName: "heartRateTitle"
        value: screen.controller.heartRate
        valueName: "heartRateValue"
        spokenUnit: screen.controller.texts.get("SPOKEN_BPM")
    }

    // The workout time on a light strip, in black.
    Image {
        id: timeStrip
        source: "qrc:/pic/roundRect.png"
        width: sourceSize.width * screen.ps
        height: sourceSize.height * screen.ps
        x: (screen.sw - width) / 2
        y: screen.sh * 0.815 - height / 2
        mipmap: true
    }
    // A paused ride's clock is dimmed and blinks, the pause sign beside it.
    FitText {
        objectName: "workoutTimeValue"
        text: screen.controller.workoutTime
        width: timeStrip.width * 0.8
        anchors.centerIn: timeStrip
        color: Colors.darkText
        opacity: screen.ride.paused ? Persistent.pausedOpacity : 0.8
        font.pixelSize: screen.sh * 0.028
    }
    PauseGlyph {
        objectName: "workoutTimeValuePaused"
        visible: screen.ride.paused
        size: timeStrip.height * 0.4
        color: Colors.darkText
        opacity: 0.8
        x: timeStrip.x + timeStrip.width * 0.06
        anchors.verticalCenter: timeStrip.verticalCenter
    }

    BackIcon {
        objectName: "backIcon"
        name: screen.controller.texts.get("_BACK")
        onTriggered: screen.controller.goBack()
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
