// Signal strength as five white bars of rising height, bottoms aligned; the bars past `lit`
// are dimmed.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: bars
    property int lit: 5
    readonly property real sw: Persistent.W
    readonly property var heights: [0.008, 0.013, 0.02, 0.032, 0.048]

    width: sw * (0.015 * 4 + 0.01)
    height: sw * 0.048

    Repeater {
        model: 5
        Rectangle {
            id: bar
            required property int index
            width: bars.sw * 0.01
            height: bars.sw * bars.heights[index]
            x: bars.sw * 0.015 * index
            y: bars.height - height
            color: Colors.line
            opacity: index < bars.lit ? 1 : 0.2
        }
    }
}
