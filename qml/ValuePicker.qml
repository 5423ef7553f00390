// The value picker screens: a bold title, the wheels side by side across the middle, the
// selection band framing the centre row, and the Back tab that commits.
import QtQuick
import "components"

Item {
    id: screen
    property var controller
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H

    // Sized from the screen metrics, not the parent: the headless window's content item can
    // be unsized when a screenshot is taken.
    Image {
        width: sw
        height: sh
        source: "qrc:/pic/BG_full.png"
    }
    // Only the tab band of the frame: BG_full has the status band already.
    Item {
        y: sh * 0.86
        width: sw
        height: sh - y
        clip: true
        Image {
            y: -sh * 0.86
            width: sw
            height: sh
            source: "qrc:/pic/bar.png"
        }
    }

    Text {
        objectName: controller.titleName
        text: controller.title
        width: sw * 0.9
        x: (sw - width) / 2
        y: sh * 0.1 - height / 2
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: sh * 0.02
        font.pixelSize: sh * 0.042
        font.bold: true
        color: "white"
    }

    Row {
        x: (sw - width) / 2
        y: sh * 0.5 - height / 2

        Repeater {
            model: controller.wheels
            Item {
                width: modelData.boxWidth
                height: modelData.boxHeight

                PickerWheel {
                    wheel: modelData
                    name: "wheel" + (index + 1)
                }
                Text {
                    visible: index > 0 && controller.separator !== ""
                    text: controller.separator
                    x: -width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: sw * 0.06
                    color: "white"
                }
            }
        }
    }

    // Half a row (a twentieth of the height) above and below the middle.
    Repeater {
        model: [0.45, 0.55]
        Rectangle {
            width: sw * 0.9
            height: Math.max(1, sh * 0.0025)
            x: sw * 0.05
            y: sh * modelData - height / 2
            color: "white"
        }
    }

    Tab {
        objectName: "backTab"
        icon: "icon_back"
        label: controller.texts["_BACK"] || ""
        centerX: 0.5
        onTriggered: controller.back()
    }
}
