// The answer row of a window or dialog panel (168 panel pixels high): two answers written in
// its halves in the rider's language, each shrinking to its half in long languages. The touch
// areas over them are the window's own.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: row
    // The left answer, then the right one: { name, text, colour }.
    property var answers
    readonly property real ps: Persistent.picScale

    height: 168 * ps

    Repeater {
        model: row.answers
        FitText {
            Accessible.ignored: true  // said by the control it labels
            required property int index
            required property var modelData
            objectName: modelData.name
            text: modelData.text
            x: row.width * (index / 2 + 0.03)
            width: row.width * 0.44
            height: row.height
            color: modelData.colour
            font.pixelSize: 54 * row.ps
            font.bold: true
        }
    }
}
