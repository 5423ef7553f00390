// The window: persistent objects beneath every scene, one view per live scene (kept while
// its scene persists, shown while it is current), alerts above everything.
import QtQuick
import "components"

Window {
    id: window
    width: persistent.W
    height: persistent.H
    color: "white"
    title: "Spokewise"

    PersistentLayer {
        objectName: "persistentLayer"
        anchors.fill: parent
    }

    Item {
        id: scenes
        anchors.fill: parent

        Repeater {
            model: sceneList
            delegate: Loader {
                objectName: "scene_" + model.name
                width: scenes.width
                height: scenes.height
                visible: model.name === sceneList.current
                Component.onCompleted: setSource(model.view + ".qml",
                                                 { controller: model.controller })
            }
        }
    }

    AlertLayer {
        objectName: "alertLayer"
        anchors.fill: parent
    }
}
