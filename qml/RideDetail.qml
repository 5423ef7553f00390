// Ride detail, both kinds: its own backdrop and logo, the title with the ride's kind and
// start, the subtitle, the ride's value list and its chart page, and the Home and Share tabs.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property RideDetailController controller
    width: sw
    height: sh
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H

    Image {
        anchors.fill: parent
        source: "qrc:/pic/BG.png"
    }
    // The frame first: the title and the list stand above its bands.
    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/bar.png"
    }

    Image {
        source: "qrc:/pic/icon_logol.png"
        // Small, at the top right, clear of the title and the list.
        width: screen.sw * 0.18
        height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
        x: screen.sw * 0.95 - width
        y: screen.sh * 0.085 - height / 2
        mipmap: true
    }
    Text {
        objectName: "titleValue"
        x: screen.sw * 0.05
        y: screen.sh * 0.035
        width: screen.sw * 0.68
        text: screen.controller.title
        color: Colors.text
        font.bold: true
        font.pixelSize: screen.sh * 0.028
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.014
    }
    Text {
        objectName: "activeSensorsTitle"
        x: screen.sw * 0.05
        y: screen.sh * 0.085
        width: screen.sw * 0.68
        text: screen.controller.texts.get("_ACTIVE_SENSORS")
        color: Colors.subtitle
        font.bold: true
        font.pixelSize: screen.sh * 0.022
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: screen.sh * 0.012
    }

    RidePages {
        chart: screen.controller.chart
        x: screen.sw * 0.03
        y: screen.sh * 0.15
        width: screen.sw * 0.94
        height: screen.sh * 0.68

        RideValueList {
            values: screen.controller.values
            width: screen.sw * 0.94
            height: screen.sh * 0.68
        }
    }

    StoredRideTabs {
        controller: screen.controller
        homeIcon: "icon_back"
        onHome: screen.controller.home()
        onShare: screen.controller.share()
    }
}
