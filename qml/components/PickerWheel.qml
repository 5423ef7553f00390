// One picker wheel: background, the row column moved by the model's offset, the fade bands,
// clipped to its box and rotated about its centre. The touch area keeps the grab of a touch
// that began on the wheel and forwards it in its screen's coordinates (those of the wheel's
// parent, which the window's scale does not stretch), so a drag goes on when the finger leaves
// the wheel.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: root
    required property PickerWheelModel wheel
    property string name
    // What a screen reader says for it, in the screen's language; it hears the row chosen.
    property string spokenName
    readonly property real rowH: wheel ? wheel.rowHeight : 0

    objectName: name
    width: wheel ? wheel.boxWidth : 0
    height: wheel ? wheel.boxHeight : 0
    rotation: wheel ? wheel.rotation : 0
    clip: true

    // Tab reaches it; an arrow moves it a row as a tap on the next row does.
    activeFocusOnTab: enabled && opacity > 0
    Accessible.role: Accessible.SpinBox
    Accessible.name: root.spokenName
    Accessible.description: root.wheel ? root.wheel.selectedValue : ""
    Accessible.focusable: true
    Keys.onUpPressed: root.wheel.keyStep(-1)
    Keys.onLeftPressed: root.wheel.keyStep(-1)
    Keys.onDownPressed: root.wheel.keyStep(1)
    Keys.onRightPressed: root.wheel.keyStep(1)

    Rectangle {
        anchors.fill: parent
        color: root.wheel ? root.wheel.backgroundColor : "transparent"
    }

    // Row i is centred on the box's centre line when the offset is -h × (i - 1).
    Item {
        id: column
        width: root.width
        y: root.height / 2 + (root.wheel ? root.wheel.offset : 0)

        Repeater {
            model: root.wheel ? root.wheel.labels : []
            Item {
                id: row
                required property int index
                required property var modelData
                objectName: root.name + "Row" + (index + 1)
                width: root.width
                height: root.rowH
                y: index * root.rowH - height / 2

                Label {
                    Accessible.ignored: true  // its owner says it
                    text: row.modelData
                    anchors.verticalCenter: parent.verticalCenter
                    x: root.wheel.align === "left" ? 0
                       : root.wheel.align === "right" ? parent.width - width
                       : (parent.width - width) / 2
                    font.pixelSize: root.wheel.fontSize
                    // The linter of Qt 6.4 takes Qt.application for its base type, which has
                    // no font; at run time it is the Quick application object, which has.
                    font.family: root.wheel.fontFamily !== "" ? root.wheel.fontFamily
                                 : Qt.application.font.family // qmllint disable type
                    color: root.wheel.highlightedRow === row.index + 1
                           ? root.wheel.fontColorSelected : root.wheel.fontColor
                }
            }
        }
    }

    // Each band reaches from the centre row's edge outwards, opaque at its outer end.
    Rectangle {
        width: root.width
        height: root.rowH * 3
        y: root.height / 2 - root.rowH * 3.5
        gradient: Gradient {
            GradientStop { position: 0; color: root.wheel ? root.wheel.columnColor : "transparent" }
            GradientStop { position: 1; color: root.wheel ? root.wheel.fadeColor : "transparent" }
        }
    }
    Rectangle {
        width: root.width
        height: root.rowH * 3
        y: root.height / 2 + root.rowH * 0.5
        gradient: Gradient {
            GradientStop { position: 0; color: root.wheel ? root.wheel.fadeColor : "transparent" }
            GradientStop { position: 1; color: root.wheel ? root.wheel.columnColor : "transparent" }
        }
    }

    // The wheel itself is the control a screen reader meets.
    MouseArea {
        anchors.fill: parent
        enabled: root.opacity > 0
        preventStealing: true
        Accessible.ignored: true
        onPressed: mouse => {
            const p = mapToItem(root.parent, mouse.x, mouse.y)
            root.wheel.touchBegan(p.x, p.y)
        }
        onPositionChanged: mouse => {
            const p = mapToItem(root.parent, mouse.x, mouse.y)
            root.wheel.touchMoved(p.x, p.y)
        }
        onReleased: mouse => {
            const p = mapToItem(root.parent, mouse.x, mouse.y)
            root.wheel.touchEnded(p.x, p.y, mouse.x - width / 2, mouse.y - height / 2)
        }
        onCanceled: root.wheel.touchCancelled(0, 0)
    }
}
