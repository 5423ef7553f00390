// The touch area of a control: a screen reader's button (or the role given) named in the
// rider's language by what the screen gives it, reached by Tab in the tree's order, and
// worked by Enter or Space as by a tap: both end in `activated`, the one path to the screen.
// Views take it where they would take a bare MouseArea that acts on a touch; a disabled one
// is neither touched nor reached.
import QtQuick

MouseArea {
    id: area
    // What a screen reader says for it; a control without one fails the accessibility test.
    property string name
    property string description
    property int role: Accessible.Button
    // Off where the touch's own press and release act (a row that can also be held): a tap
    // is theirs, and `activated` comes from the keyboard and the screen reader alone.
    property bool tapActivates: true
    signal activated

    activeFocusOnTab: enabled
    Accessible.role: area.role
    Accessible.name: area.name
    Accessible.description: area.description
    Accessible.focusable: true
    Accessible.onPressAction: area.activated()
    Keys.onReturnPressed: area.activated()
    Keys.onEnterPressed: area.activated()
    Keys.onSpacePressed: area.activated()
    onClicked: if (area.tapActivates) area.activated()
}
