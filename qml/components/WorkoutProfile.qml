// A workout's profile: one column a share of its length, as high as its target against the
// plan's highest (a free stretch low and faint), and, while the plan is ridden, the marker at
// the share ridden so far, the part behind it dimmed.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: profile
    // Heights 0..1, -1 for free; the controller makes them.
    property var columns: []
    // 0..1 while ridden; below 0 without a marker.
    property real marker: -1

    Repeater {
        model: profile.columns
        Rectangle {
            id: column
            required property var modelData
            required property int index
            readonly property real share: column.modelData < 0 ? 0.12
                                                               : Math.max(0.04, column.modelData)
            width: profile.width / profile.columns.length + 0.5
            height: profile.height * column.share
            x: profile.width * column.index / profile.columns.length
            y: profile.height - height
            color: column.modelData < 0 ? Colors.profileFree : Colors.profileColumn
        }
    }
    // The part ridden, dimmed.
    Rectangle {
        visible: profile.marker > 0
        width: profile.width * Math.min(1, profile.marker)
        height: profile.height
        color: Colors.shade
        opacity: 0.4
    }
    Rectangle {
        visible: profile.marker >= 0
        width: Math.max(2, profile.width * 0.006)
        height: profile.height * 1.08
        x: profile.width * Math.min(1, profile.marker) - width / 2
        y: profile.height - height
        color: Colors.profileMarker
    }
}
