// A native-style text field: it owns the keyboard focus while the rider edits it, says so to
// the app (whose focus decides who has the keyboard), and gives the focus up when the app
// moves it elsewhere. The screen hears the editing through the signals.
import QtQuick
import Spokewise.Controllers

TextInput {
    id: input
    signal began
    signal edited(string text)
    signal ended(string text)
    signal submitted(string text)

    clip: true
    // Reached by Tab as the other controls; the screen names it (its row's title).
    activeFocusOnTab: true
    Accessible.role: Accessible.EditableText
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: false
    onActiveFocusChanged: {
        if (activeFocus) {
            Persistent.setFocusField(objectName)
            input.began()
        } else if (Persistent.focusField === objectName) {
            Persistent.setFocusField("")
        }
    }
    onTextEdited: input.edited(text)
    onEditingFinished: input.ended(text)
    onAccepted: input.submitted(text)
    Connections {
        target: Persistent
        function onFocusFieldChanged() {
            if (input.activeFocus && Persistent.focusField !== input.objectName)
                input.focus = false
        }
    }
}
