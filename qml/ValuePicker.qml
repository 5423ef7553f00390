// The value picker screens: a bold title, the wheels side by side across the middle, the
// selection band framing the centre row, and the Back tab that commits.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property ValuePickerController controller
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    // Sized from the screen metrics, not the parent: the headless window's content item can
    // be unsized when a screenshot is taken.
    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/BG_full.png"
    }
    // Only the tab band of the frame: BG_full has the status band already.
    Item {
        y: screen.sh * 0.86
        width: screen.sw
        height: screen.sh - y
        clip: true
        Image {
            y: -screen.sh * 0.86
            width: screen.sw
            height: screen.sh
            source: "qrc:/pic/bar.png"
        }
    }

    Label {
        objectName: screen.controller.titleName
        text: screen.controller.title
        width: screen.sw * 0.9
        x: (screen.sw - width) / 2
        y: screen.sh * 0.1 - height / 2
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.02
        font.pixelSize: screen.sh * 0.042
        font.bold: true
        color: Colors.text
    }

    // The rows on a light panel five rows tall, the centre row on a dark band, so that the
    // grey and the white labels both read.
    Rectangle {
        objectName: "pickerPanel"
        width: screen.sw * 0.9
        height: screen.sh * 0.5
        x: screen.sw * 0.05
        y: screen.sh * 0.25
        radius: screen.sw * 0.03
        color: Colors.pickerPanel
    }
    Rectangle {
        objectName: "pickerBand"
        width: screen.sw * 0.9
        height: screen.sh * 0.1
        x: screen.sw * 0.05
        y: screen.sh * 0.45
        color: Colors.pickerBand
    }

    Row {
        x: (screen.sw - width) / 2
        y: screen.sh * 0.5 - height / 2

        Repeater {
            model: screen.controller.wheels
            Item {
                id: column
                required property int index
                required property var modelData
                width: modelData.boxWidth
                height: modelData.boxHeight

                PickerWheel {
                    wheel: column.modelData
                    name: "wheel" + (column.index + 1)
                    // The screen's title, and which wheel of several it is.
                    spokenName: screen.controller.title
                                + (screen.controller.wheels.length > 1 ? " " + (column.index + 1)
                                                                       : "")
                }
                Label {
                    visible: column.index > 0 && screen.controller.separator !== ""
                    text: screen.controller.separator
                    x: -width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: screen.sw * 0.06
                    color: Colors.text
                }
            }
        }
    }

    // Half a row (a twentieth of the height) above and below the middle.
    Repeater {
        model: [0.45, 0.55]
        Rectangle {
            id: band
            required property var modelData
            width: screen.sw * 0.9
            height: Math.max(1, screen.sh * 0.0025)
            x: screen.sw * 0.05
            y: screen.sh * modelData - height / 2
            color: Colors.line
        }
    }

    Tab {
        objectName: "backTab"
        icon: "icon_back"
        label: screen.controller.texts.get("_BACK")
        centerX: 0.5
        onTriggered: screen.controller.back()
    }
}
