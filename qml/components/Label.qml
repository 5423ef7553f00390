// A text the rider reads, and a screen reader with it: its shown text is its name. Views use
// it wherever they would use a Text; a control's own label is ignored where the control
// already says it.
import QtQuick

Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
