// The Home and Share tabs of the screens that show a stored ride, at 1/6 and 5/6 of the width:
// an icon, the label under it and a touch area a fifth of the width square. Each acts when a
// touch ends on it.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: tabs
    // The screen's controller, for its texts.
    required property SceneController controller
    property string homeIcon: "icon_home"
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    signal home
    signal share

    width: sw
    height: sh

    Repeater {
        model: [
            { name: "homeTab", pic: tabs.homeIcon, key: "_HOME", at: 1 / 6 },
            { name: "shareTab", pic: "icon_share", key: "_SHARE", at: 5 / 6 }
        ]
        Item {
            id: tab
            required property var modelData
            readonly property real centreX: tabs.sw * modelData.at

            Image {
                source: "qrc:/pic/" + tab.modelData.pic + ".png"
                width: sourceSize.width * Persistent.picScale
                height: sourceSize.height * Persistent.picScale
                x: parent.centreX - width / 2
                y: tabs.sh * 0.915 - height / 2
                mipmap: true
            }
            Text {
                width: tabs.sw * 0.3
                x: parent.centreX - width / 2
                y: tabs.sh * 0.95
                horizontalAlignment: Text.AlignHCenter
                text: tabs.controller.texts.get(tab.modelData.key)
                color: "white"
                font.pixelSize: tabs.sh * 0.02
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: tabs.sh * 0.012
            }
            Rectangle {
                objectName: tab.modelData.name
                width: tabs.sw / 5
                height: width
                x: parent.centreX - width / 2
                y: tabs.sh * 0.93 - height / 2
                color: "white"
                opacity: Persistent.testAlpha
                MouseArea {
                    anchors.fill: parent
                    onClicked: tab.modelData.name === "homeTab" ? tabs.home() : tabs.share()
                }
            }
        }
    }
}
