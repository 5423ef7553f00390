// The two pages of a stored ride: its value list (the screen's own, placed as its scene places
// it) and its chart page, side by side; a swipe or a tap on a page dot turns from one to the
// other. Both pages exist at all times, so scripts read every value on either.
pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Spokewise.Controllers

Item {
    id: root
    required property ChartPanel chart
    // The screen's value page.
    default property alias valuesPage: first.data
    // Where the page dots stand, in screen units above the pages.
    property real dotsY: -Persistent.H * 0.018

    ListView {
        id: pages
        objectName: "ridePages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: Math.max(1, width * 2)
        clip: true
        model: ObjectModel {
            Item {
                id: first
                width: pages.width
                height: pages.height
            }
            RideChartPage {
                width: pages.width
                height: pages.height
                chart: root.chart
            }
        }
    }

    Row {
        y: root.dotsY - height / 2
        x: (root.width - width) / 2
        spacing: Persistent.W * 0.03
        Repeater {
            model: ["valuesPageDot", "chartPageDot"]
            Item {
                id: dot
                required property string modelData
                required property int index
                objectName: modelData
                // A touch area larger than the dot.
                width: Persistent.W * 0.08
                height: Persistent.H * 0.03
                Rectangle {
                    anchors.centerIn: parent
                    width: Persistent.H * 0.011
                    height: width
                    radius: width / 2
                    color: Colors.text
                    opacity: pages.currentIndex === dot.index ? 0.95 : 0.35
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: pages.currentIndex = dot.index
                }
            }
        }
    }
}
