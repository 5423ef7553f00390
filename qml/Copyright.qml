// Legal notices: the fixed title, the notice as one wrapped text in a vertical scroll area,
// the frame over it, and Close. The scene is kept once built, and so is where it was scrolled.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property CopyrightController controller
    width: sw
    height: sh
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    // A backdrop of its own, over the persistent wordmark that the title would meet.
    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/BG_full.png"
    }

    Label {
        objectName: "copyrightNoticeTitle"
        text: screen.controller.title
        width: screen.sw * 0.9
        x: (screen.sw - width) / 2
        y: screen.sh * 0.1 - height / 2
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: screen.sh * 0.036
        font.bold: true
        color: Colors.text
    }

    Flickable {
        objectName: "noticeText"
        y: screen.sh * 0.15
        width: screen.sw
        height: screen.sh * 0.68
        contentWidth: width
        // At least the notice's own extent of 2.2 screen heights; the licence texts make it
        // longer.
        contentHeight: Math.max(screen.sh * 2.2, notice.height)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Label {
            id: notice
            width: screen.sw * 0.8
            x: (screen.sw - width) / 2
            text: screen.controller.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: screen.sh * 0.017
            lineHeight: 1.15
            color: Colors.text
        }
    }

    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/bar.png"
    }

    Tab {
        objectName: "closeTab"
        icon: "icon_close"
        label: "Close"
        spoken: screen.controller.texts.get("_CLOSE")
        centerX: 0.5
        onTriggered: screen.controller.close()
    }
}
