// Ride result, both sides: the ride's value list and its chart page, the frame over them, and
// the Home and Share tabs.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import "components"

Item {
    id: screen
    required property RideResultController controller
    width: sw
    height: sh
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property bool trainer: controller.trainer
    // The power-meter result sits on a light panel in the lower half, the trainer's on the
    // backdrop itself.
    readonly property color textColor: trainer ? Colors.text : Colors.sheetText
    readonly property color lineColor: trainer ? Colors.faintLine : Colors.sheetLine
    readonly property real listTop: sh * (trainer ? 0.15 : 0.5)
    // The frame's tab band begins at 86 % of the height: the list ends above it so that no
    // row hides under the tabs.
    readonly property real listBottom: sh * (trainer ? 0.83 : 0.855)

    // The value page holds the list where it always stood; the chart page beside it takes the
    // whole height from under the logo down, the power-meter result's free upper half too.
    readonly property real pagesTop: sh * (trainer ? 0.15 : 0.135)

    RidePages {
        chart: screen.controller.chart
        dotsY: screen.sh * (screen.trainer ? -0.02 : -0.015)
        x: screen.sw * 0.03
        y: screen.pagesTop
        width: screen.sw * 0.94
        height: screen.listBottom - screen.pagesTop

        Rectangle {
            visible: !screen.trainer
            y: screen.listTop - screen.pagesTop - screen.sh * 0.012
            width: screen.sw * 0.94
            height: screen.listBottom - screen.listTop + screen.sh * 0.012
            radius: screen.sw * 0.035
            color: Colors.sheet
        }

        RideValueList {
            values: screen.controller.values
            textColor: screen.textColor
            lineColor: screen.lineColor
            y: screen.listTop - screen.pagesTop
            width: screen.sw * 0.94
            height: screen.listBottom - screen.listTop
        }
    }

    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/bar.png"
    }

    StoredRideTabs {
        controller: screen.controller
        onHome: screen.controller.home()
        onShare: screen.controller.share()
    }
}
