// A dashboard figure: a title over (or under) a value with its unit, centred on (cx, cy) of
// the value; sizes as shares of the height. Value and unit are centred together and shrink,
// never wrap, when a large total would reach the next quadrant.
import QtQuick
import Spokewise.Controllers
import "spoken.js" as Spoken

Item {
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
    // A ride clock of a paused ride: dimmed and blinking, the pause sign before it.
    property bool paused: false
    // A bare number's spoken form from the screen's texts ("%1 watts"); without one a screen
    // reader hears the value and the unit shown.
    property string spokenUnit

    // A screen reader hears the title, then the value in words: "Power, 184 watts".
    Accessible.role: Accessible.StaticText
    Accessible.name: figure.title
    Accessible.description: Spoken.figure(figure.title, figure.value, figure.unit,
                                          figure.spokenUnit)

    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    FitText {
        Accessible.ignored: true  // its owner says it
        objectName: figure.titleName
        text: figure.title
        width: figure.sw * figure.titleWidth
        x: figure.sw * figure.cx - width / 2
        y: figure.titleBelow ? valueRow.y + valueRow.height : valueRow.y - height
        color: Colors.accent
        font.pixelSize: figure.sh * 0.024
    }
    Item {
        id: valueRow
        readonly property real naturalWidth: valueLabel.contentWidth
                                             + (unitLabel.visible ? unitLabel.contentWidth : 0)
        // The pause sign goes in front, and the three are centred together.
        readonly property real lead: pauseSign.visible ? -pauseSign.x : 0
        x: figure.sw * figure.cx - (naturalWidth + lead) / 2 + lead
        y: figure.sh * figure.cy - valueLabel.height / 2
        width: naturalWidth
        height: valueLabel.height
        scale: Math.min(1, figure.sw * 0.46 / Math.max(1, naturalWidth + lead))

        Label {
            Accessible.ignored: true  // its owner says it
            id: valueLabel
            objectName: figure.valueName
            text: figure.value
            color: Colors.text
            opacity: figure.paused ? Persistent.pausedOpacity : 1
            font.pixelSize: figure.sh * figure.valueSize
        }
        PauseGlyph {
            id: pauseSign
            objectName: figure.valueName + "Paused"
            visible: figure.paused
            size: valueLabel.height * 0.5
            x: -width - figure.sw * 0.03
            anchors.verticalCenter: valueLabel.verticalCenter
        }
        Label {
            Accessible.ignored: true  // its owner says it
            id: unitLabel
            objectName: figure.unitName
            visible: figure.unitName.length > 0
            text: figure.unit
            // The unit starts where its value ends.
            x: valueLabel.contentWidth
            anchors.baseline: valueLabel.baseline
            color: Colors.text
            opacity: 0.85
            font.pixelSize: figure.sh * 0.026
        }
    }
}
