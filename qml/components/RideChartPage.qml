// The chart page of a stored ride: the series' names (a tap shows or hides one), the chart
// with an axis for each series in the rider's units, the best efforts, the FTP estimate with
// its button, and the time in the power zones when FTP is set.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import Spokewise.Items

Item {
    id: page
    required property ChartPanel chart
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property bool ready: chart.status === "ready"
    readonly property real side: sw * 0.02
    // The plot is one pixel a column, as the panel reduced the ride.
    readonly property real plotX: sw * 0.135
    readonly property real plotWidth: Math.floor(sw * chart.plotShare)
    readonly property real plotTop: legend.y + legend.height + sh * 0.014
    readonly property real plotHeight: sh * 0.24
    readonly property real labelSize: sh * 0.016

    // The series' names, each as wide as its text: a long language's names take a second
    // line rather than shrinking out of reach.
    Flow {
        id: legend
        x: page.side
        y: page.sh * 0.008
        width: page.width - 2 * page.side
        spacing: page.sw * 0.012
        Repeater {
            model: page.chart.legend
            Item {
                id: chip
                required property var modelData
                readonly property color tint: [Colors.chartPower, Colors.chartHeartRate,
                    Colors.chartCadence, Colors.chartSpeed, Colors.chartBalance]
                    [[1, 2, 4, 8, 16].indexOf(chip.modelData.bit)]
                readonly property real pad: page.sw * 0.025
                objectName: modelData.name
                width: Math.min(legend.width, chipText.advanceWidth + 2 * pad)
                height: page.sh * 0.04
                TextMetrics {
                    id: chipText
                    text: chip.modelData.title
                    font.pixelSize: page.sh * 0.018
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: chip.tint
                    opacity: chip.modelData.shown ? 0.3 : 0
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: "transparent"
                    border.width: Math.max(1, page.sh * 0.002)
                    border.color: chip.tint
                    opacity: chip.modelData.shown ? 1 : 0.45
                }
                FitText {
                    anchors.fill: parent
                    anchors.leftMargin: chip.pad * 0.8
                    anchors.rightMargin: chip.pad * 0.8
                    text: chip.modelData.title
                    color: Colors.text
                    opacity: chip.modelData.shown ? 1 : 0.5
                    font.pixelSize: page.sh * 0.018
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.chart.toggleSeries(chip.modelData.bit)
                }
            }
        }
    }

    Rectangle {
        x: page.plotX
        y: page.plotTop
        width: page.plotWidth
        height: page.plotHeight
        color: Colors.chartPlot
        radius: page.sw * 0.01
    }
    RideChart {
        objectName: "rideChart"
        x: page.plotX
        y: page.plotTop
        width: page.plotWidth
        height: page.plotHeight
        visible: page.ready
        series: page.chart.series
        shownSeries: page.chart.shownSeries
        powerTop: page.chart.powerTop
        hrTop: page.chart.hrTop
        cadTop: page.chart.cadTop
        speedTop: page.chart.speedTop
        powerColor: Colors.chartPower
        powerRawColor: Colors.chartPowerRaw
        hrColor: Colors.chartHeartRate
        cadColor: Colors.chartCadence
        speedColor: Colors.chartSpeed
        balanceColor: Colors.chartBalance
        gridColor: Colors.chartGrid
        pauseColor: Colors.chartPause
    }
    Text {
        objectName: "chartUnavailableValue"
        x: page.plotX + page.sw * 0.03
        y: page.plotTop
        width: page.plotWidth - page.sw * 0.06
        height: page.plotHeight
        visible: page.chart.status === "unavailable"
        text: page.chart.texts["CHART_UNAVAILABLE"]
        color: Colors.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: page.sh * 0.02
    }

    // The power axis at the left, the others' tops at the right, each in its colour.
    Repeater {
        model: page.ready ? [
            {name: "powerAxisTop", text: page.chart.axis["powerTop"], y: 0},
            {name: "powerAxisMid", text: page.chart.axis["powerMid"], y: 0.5},
            {name: "powerAxisZero", text: "0", y: 1}] : []
        FitText {
            required property var modelData
            objectName: modelData.name
            x: page.side
            y: page.plotTop + page.plotHeight * modelData.y - height / 2
            width: page.plotX - page.side - page.sw * 0.01
            height: page.labelSize * 1.3
            horizontalAlignment: Text.AlignRight
            text: modelData.text
            color: Colors.chartPower
            font.pixelSize: page.labelSize
        }
    }
    Column {
        x: page.plotX + page.plotWidth + page.sw * 0.012
        y: page.plotTop - page.labelSize * 0.6
        visible: page.ready
        Repeater {
            model: page.ready ? [
                {name: "heartRateAxisTop", text: page.chart.axis["hrTop"], bit: 2, tint: Colors.chartHeartRate},
                {name: "cadenceAxisTop", text: page.chart.axis["cadTop"], bit: 4, tint: Colors.chartCadence},
                {name: "speedAxisTop", text: page.chart.axis["speedTop"], bit: 8, tint: Colors.chartSpeed}] : []
            FitText {
                required property var modelData
                objectName: modelData.name
                width: page.width - page.plotX - page.plotWidth - page.sw * 0.012 - page.side
                height: page.labelSize * 1.4
                horizontalAlignment: Text.AlignLeft
                text: modelData.text
                color: modelData.tint
                opacity: (page.chart.shownSeries & modelData.bit) ? 1 : 0.35
                font.pixelSize: page.labelSize
            }
        }
    }
    Repeater {
        model: page.ready ? [
            {name: "timeAxisStart", text: page.chart.axis["timeStart"], at: 0},
            {name: "timeAxisMid", text: page.chart.axis["timeMid"], at: 0.5},
            {name: "timeAxisEnd", text: page.chart.axis["timeEnd"], at: 1}] : []
        FitText {
            required property var modelData
            objectName: modelData.name
            width: page.sw * 0.2
            height: page.labelSize * 1.5
            x: page.plotX + page.plotWidth * modelData.at - width * modelData.at
            y: page.plotTop + page.plotHeight + page.sh * 0.004
            horizontalAlignment: [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight][modelData.at * 2]
            text: modelData.text
            color: Colors.subtitle
            font.pixelSize: page.labelSize
        }
    }

    // Best efforts.
    FitText {
        id: bestTitle
        x: page.side
        y: page.plotTop + page.plotHeight + page.sh * 0.035
        width: page.width - 2 * page.side
        height: page.sh * 0.03
        horizontalAlignment: Text.AlignLeft
        text: page.chart.texts["BEST_EFFORTS"]
        color: Colors.text
        font.bold: true
        font.pixelSize: page.sh * 0.022
    }
    Row {
        id: bests
        x: page.side
        y: bestTitle.y + bestTitle.height
        width: page.width - 2 * page.side
        Repeater {
            model: page.chart.bests
            Column {
                id: best
                required property var modelData
                width: bests.width / 5
                FitText {
                    width: parent.width - page.sw * 0.01
                    height: page.sh * 0.024
                    text: best.modelData.title
                    color: Colors.subtitle
                    font.pixelSize: page.sh * 0.017
                }
                FitText {
                    objectName: best.modelData.name
                    width: parent.width - page.sw * 0.01
                    height: page.sh * 0.03
                    text: best.modelData.value
                    color: Colors.text
                    font.pixelSize: page.sh * 0.023
                }
            }
        }
    }

    // The FTP estimate and the button that takes it into the profile.
    Item {
        id: ftpRow
        x: page.side
        y: bests.y + bests.height + page.sh * 0.01
        width: page.width - 2 * page.side
        height: page.sh * 0.045
        FitText {
            width: parent.width * 0.42
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            text: page.chart.texts["FTP_ESTIMATE"]
            color: Colors.text
            font.pixelSize: page.sh * 0.02
        }
        FitText {
            objectName: "ftpEstimateValue"
            x: parent.width * 0.42
            width: parent.width * 0.2
            height: parent.height
            text: page.chart.ftpEstimate
            color: Colors.text
            font.bold: true
            font.pixelSize: page.sh * 0.023
        }
        Item {
            objectName: "ftpEstimateButton"
            x: parent.width * 0.64
            width: parent.width * 0.36
            height: parent.height
            visible: page.chart.ftpEstimateTakeable
            Rectangle {
                anchors.fill: parent
                anchors.margins: page.sh * 0.003
                radius: height / 2
                color: takeArea.pressed ? Colors.outlinePressed : "transparent"
                border.width: Math.max(1, page.sh * 0.0025)
                border.color: Colors.outlineEdge
            }
            FitText {
                anchors.fill: parent
                anchors.leftMargin: page.sw * 0.025
                anchors.rightMargin: page.sw * 0.025
                text: page.chart.texts["TAKE_FTP"]
                color: Colors.text
                font.pixelSize: page.sh * 0.019
            }
            MouseArea {
                id: takeArea
                anchors.fill: parent
                enabled: parent.visible
                onClicked: page.chart.takeFtpEstimate()
            }
        }
    }

    // Time in the power zones: one bar a zone, its time over it and its number under it.
    Item {
        id: zones
        x: page.side
        y: ftpRow.y + ftpRow.height + page.sh * 0.012
        width: page.width - 2 * page.side
        height: page.height - y - page.sh * 0.005
        visible: page.chart.zonesShown
        FitText {
            id: zonesTitle
            width: parent.width
            height: page.sh * 0.03
            horizontalAlignment: Text.AlignLeft
            text: page.chart.texts["POWER_ZONES"]
            color: Colors.text
            font.bold: true
            font.pixelSize: page.sh * 0.022
        }
        Row {
            y: zonesTitle.height
            width: parent.width
            height: parent.height - zonesTitle.height
            Repeater {
                model: page.chart.zones
                Item {
                    id: zone
                    required property var modelData
                    required property int index
                    width: zones.width / 7
                    height: parent.height
                    readonly property real barSpace: height - 2 * page.labelSize * 1.4
                    FitText {
                        objectName: zone.modelData.name
                        width: parent.width - page.sw * 0.006
                        height: page.labelSize * 1.4
                        y: bar.y - height
                        text: zone.modelData.value
                        color: Colors.text
                        font.pixelSize: page.labelSize * 0.9
                    }
                    Rectangle {
                        id: bar
                        x: parent.width * 0.15
                        width: parent.width * 0.7
                        height: Math.max(1, zone.barSpace * zone.modelData.share)
                        y: page.labelSize * 1.4 + zone.barSpace - height
                        color: Colors.chartPower
                        opacity: 0.45 + 0.08 * zone.index
                    }
                    FitText {
                        width: parent.width
                        height: page.labelSize * 1.4
                        y: parent.height - height
                        text: zone.modelData.title
                        color: Colors.subtitle
                        font.pixelSize: page.labelSize
                    }
                }
            }
        }
    }
}
