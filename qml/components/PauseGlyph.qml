// The pause sign beside a paused ride's clock: two upright rounded bars, as tall as `size`.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Row {
    id: glyph
    property real size
    property color color: Colors.text
    spacing: size * 0.22
    Repeater {
        model: 2
        Rectangle {
            width: glyph.size * 0.26
            height: glyph.size
            radius: width / 2
            color: glyph.color
        }
    }
}
