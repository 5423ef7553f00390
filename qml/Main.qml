// The window: the phone screen at its logical size, scaled to fit the window and centred in
// it (letterboxed); in it the persistent objects beneath every scene, one view per live scene
// (kept while its scene persists, shown while it is current; built between frames while it
// is not on screen), the persistent notices over the
// scenes, alerts above everything, and the keyboard's focus ring over all. Tab and Shift+Tab
// move the focus through the shown controls, Enter or Space presses the focused one, Esc
// works the shown screen's back control, Ctrl+Q quits (the document is saved as it changes).
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Window {
    id: window
    width: Persistent.W
    height: Persistent.H
    color: Colors.window
    title: "Spokewise"

    // The control the keyboard had in a scene, given back to it when an alert has closed.
    property Item sceneFocus: null
    onActiveFocusItemChanged: {
        for (let item = activeFocusItem; item; item = item.parent) {
            if (item === scenes) {
                if (activeFocusItem.activeFocusOnTab) sceneFocus = activeFocusItem
                return
            }
        }
    }

    Item {
        id: phone
        objectName: "phone"
        width: Persistent.W
        height: Persistent.H
        scale: Math.min(window.width / width, window.height / height)
        transformOrigin: Item.TopLeft
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true

        PersistentLayer {
            objectName: "persistentLayer"
            anchors.fill: parent
        }

        Item {
            id: scenes
            anchors.fill: parent
            // Under an alert, which takes every touch, Tab does not reach a scene's controls
            // either.
            enabled: !Alerts.open
            onEnabledChanged: {
                const back = window.sceneFocus
                if (enabled && Persistent.keyboardFocus && back && back.visible) back.forceActiveFocus()
            }

            Repeater {
                model: Scenes
                delegate: Loader {
                    id: loader
                    required property string name
                    required property string view
                    required property SceneController controller
                    required property bool persists
                    objectName: "scene_" + name
                    width: scenes.width
                    height: scenes.height
                    visible: name === Scenes.current
                    // The view's type now (its code is compiled ahead into the binary), so that
                    // the loader finds it ready and only the building of its objects can wait.
                    readonly property Component type: Qt.createComponent(view + ".qml")
                    // A kept scene made but passed by (a dashboard made under the first run's
                    // profile) is built a slice at a time between frames; the scene a change of
                    // scenes leaves on screen is finished at once.
                    asynchronous: persists && name !== Scenes.settled
                    Component.onCompleted: setSource(view + ".qml", { controller: controller })
                    Connections {
                        target: Scenes
                        function onSceneRemoving(scene: string) {
                            if (scene === loader.name) loader.active = false
                        }
                    }
                }
            }
        }

        // The persistent layer's notices, which must show over every scene. Nothing here
        // takes a touch: taps reach the scene beneath.
        Item {
            objectName: "persistentNotices"
            anchors.fill: parent

            Rectangle {
                readonly property real sw: Persistent.W
                width: sw * 0.84
                height: notice.implicitHeight + sw * 0.05
                x: (parent.width - width) / 2
                y: Persistent.H * 0.78 - height
                radius: sw * 0.025
                color: Colors.noticeBand
                opacity: Persistent.shareNoticeOpacity
                visible: opacity > 0

                Label {
                    id: notice
                    objectName: "shareNoticeValue"
                    anchors.centerIn: parent
                    width: parent.width - parent.sw * 0.06
                    text: Persistent.shareNotice
                    color: Colors.text
                    font.pixelSize: parent.sw * 0.036
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        AlertLayer {
            objectName: "alertLayer"
            anchors.fill: parent
        }

        // The keyboard's focus, drawn round the control Tab reached; nothing while no control
        // has it, so the screens look as they do without a keyboard.
        Rectangle {
            id: focusRing
            objectName: "focusRing"
            readonly property Item target: window.activeFocusItem
            readonly property bool shown: Persistent.keyboardFocus && target !== null
                                          && target.activeFocusOnTab && target.visible
            // Where the control is, taken again before each frame is drawn: it moves with its
            // list or its page.
            property rect box
            function place() {
                if (shown) box = target.mapToItem(phone, 0, 0, target.width, target.height)
            }
            onTargetChanged: place()
            onShownChanged: place()
            Connections {
                target: window
                function onAfterAnimating() { focusRing.place() }
            }
            readonly property real edge: Math.max(2, Persistent.W * 0.008)
            visible: shown
            // Round the control, kept on the screen where the control fills it.
            x: Math.max(0, box.x - edge)
            y: Math.max(0, box.y - edge)
            width: Math.min(phone.width, box.x + box.width + edge) - x
            height: Math.min(phone.height, box.y + box.height + edge) - y
            radius: Math.min(width * 0.3, height * 0.3, Persistent.W * 0.05)
            color: "transparent"
            border.width: edge
            border.color: Colors.focusRing
        }
    }

    // Only where a touch could reach the back control: not under an alert or the waiting layer.
    Shortcut {
        sequence: "Esc"
        enabled: !Alerts.open && !Persistent.blackLayer
        onActivated: Scenes.backKey()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
}
