// Objects that belong to no screen and lie beneath every one: backdrop, title, logo,
// `white_debug`, the battery icons, the black waiting layer and the spinner.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: layer
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    // The backdrop is decoded off the first frame, which the title screen covers anyway, and
    // at the size it is drawn; so are the icons that start hidden.
    Image {
        anchors.fill: parent
        source: "qrc:/pic/BG.png"
        sourceSize.width: layer.sw * Screen.devicePixelRatio
        sourceSize.height: layer.sh * Screen.devicePixelRatio
        asynchronous: true
    }
    Image {
        anchors.fill: parent
        source: "qrc:/pic/bar.png"
        sourceSize.width: layer.sw * Screen.devicePixelRatio
        sourceSize.height: layer.sh * Screen.devicePixelRatio
        asynchronous: true
    }

    // Never drawn: the frame as the screens draw it, at its full size, decoded off the UI
    // thread once and kept, so that a screen's first build (a ride's result) does not decode it.
    Image {
        visible: false
        source: "qrc:/pic/bar.png"
        asynchronous: true
    }

    TitleAndLogo {
        anchors.fill: parent
    }

    Rectangle {
        objectName: "whiteDebug"
        color: Colors.box
        width: 2
        height: layer.sh * 0.24
        x: layer.sw - width
        y: layer.sh - height
        visible: Persistent.whiteDebug
    }

    Repeater {
        model: 3
        Image {
            id: icon
            required property int index
            objectName: "batteryPic" + (index + 1)
            source: "qrc:/pic/battery_" + (index + 1) + ".png"
            asynchronous: true
            width: layer.sw * 0.06
            height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
            x: layer.sw * 0.14 - width / 2
            y: layer.sh * 0.09 - height / 2
            visible: Persistent.batteryPic[index] === true
            mipmap: true
        }
    }
    Repeater {
        model: 3
        Image {
            id: iconL
            required property int index
            objectName: "batteryPicL" + (index + 1)
            source: "qrc:/pic/battery_" + (index + 1) + ".png"
            asynchronous: true
            width: layer.sw * 0.06
            height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
            x: layer.sw * 0.86 - width / 2
            y: layer.sh * 0.09 - height / 2
            visible: Persistent.batteryPicL[index] === true
            mipmap: true
        }
    }

    Rectangle {
        objectName: "blackLayer"
        anchors.fill: parent
        color: Colors.scrim
        visible: Persistent.blackLayer
        opacity: Persistent.blackLayerOpacity
        // Takes every touch that reaches it and does nothing with it.
        MouseArea {
            anchors.fill: parent
            enabled: parent.visible
            Accessible.ignored: true
        }
    }

    Image {
        objectName: "loadingPic"
        source: "qrc:/pic/loading.png"
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        asynchronous: true
        width: layer.sw * 0.1
        height: width
        x: (layer.sw - width) / 2
        y: (layer.sh - height) / 2
        rotation: Persistent.loadingRotation
        opacity: Persistent.loading ? 1 : 0
        visible: opacity > 0
        mipmap: true
    }
}
