// The window: persistent objects beneath every scene, one view per live scene (kept while
// its scene persists, shown while it is current), alerts above everything.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Window {
    id: window
    width: Persistent.W
    height: Persistent.H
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
            model: Scenes
            delegate: Loader {
                id: loader
                required property string name
                required property string view
                required property SceneController controller
                objectName: "scene_" + name
                width: scenes.width
                height: scenes.height
                visible: name === Scenes.current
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

    AlertLayer {
        objectName: "alertLayer"
        anchors.fill: parent
    }
}
