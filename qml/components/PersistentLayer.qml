// Objects that belong to no screen and lie beneath every one: backdrop, title, logo,
// `white_debug`, the battery icons, the black waiting layer and the spinner.
import QtQuick

Item {
    id: layer
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H

    Image {
        anchors.fill: parent
        source: "qrc:/pic/BG.png"
    }
    Image {
        anchors.fill: parent
        source: "qrc:/pic/bar.png"
    }

    TitleAndLogo {
        anchors.fill: parent
    }

    Rectangle {
        objectName: "whiteDebug"
        color: "white"
        width: 2
        height: sh * 0.24
        x: sw - width
        y: sh - height
        visible: persistent.whiteDebug
    }

    Repeater {
        model: 3
        Image {
            objectName: "batteryPic" + (index + 1)
            source: "qrc:/pic/battery_" + (index + 1) + ".png"
            width: sw * 0.06
            height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
            x: sw * 0.14 - width / 2
            y: sh * 0.09 - height / 2
            visible: persistent.batteryPic[index] === true
            mipmap: true
        }
    }
    Repeater {
        model: 3
        Image {
            objectName: "batteryPicL" + (index + 1)
            source: "qrc:/pic/battery_" + (index + 1) + ".png"
            width: sw * 0.06
            height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
            x: sw * 0.86 - width / 2
            y: sh * 0.09 - height / 2
            visible: persistent.batteryPicL[index] === true
            mipmap: true
        }
    }

    Rectangle {
        objectName: "blackLayer"
        anchors.fill: parent
        color: "black"
        visible: persistent.blackLayer
        opacity: persistent.blackLayerOpacity
        // Takes every touch that reaches it and does nothing with it.
        MouseArea {
            anchors.fill: parent
            enabled: parent.visible
        }
    }

    Image {
        objectName: "loadingPic"
        source: "qrc:/pic/loading.png"
        width: sw * 0.1
        height: width
        x: (sw - width) / 2
        y: (sh - height) / 2
        rotation: persistent.loadingRotation
        opacity: persistent.loading ? 1 : 0
        visible: opacity > 0
        mipmap: true
    }
}
