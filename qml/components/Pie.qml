// A pedal-power pie: the dial, twelve 30° sectors of four rings drawn as wedges by one item
// (sector 1 from 12 o'clock, turning clockwise), and the watts with their unit in the centre.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers
import Spokewise.Items

Item {
    id: pie
    property var sectors: []  // twelve {color, rings: [ring 1 .. ring 4 shown]}
    property string watts
    property string unit
    property string wattsName
    property string unitName
    readonly property real radius: Persistent.W * 0.17

    width: Persistent.W * 0.338
    height: width

    Image {
        anchors.fill: parent
        source: "qrc:/pic/pieBG.png"
        sourceSize.width: pie.width * Screen.devicePixelRatio
        sourceSize.height: pie.height * Screen.devicePixelRatio
        mipmap: true
    }

    PieSectors {
        anchors.fill: parent
        radius: pie.radius
        sectors: pie.sectors
    }

    // The centre texts fit in three quarters of the full radius, well inside the smallest
    // wedge (0.49), so that a four-digit number in any language's unit still leaves the
    // near-zero wedges around it in view.
    readonly property real textSpace: pie.radius * 0.75

    // A soft disc only as large as the texts keeps them readable on every ring colour,
    // including the all-white pies shown before the first pedal-sector data.
    Rectangle {
        readonly property real pad: Persistent.H * 0.003
        height: centreTexts.height + 2 * pad
        width: Math.max(height, Math.max(wattsText.contentWidth, unitText.contentWidth) + 4 * pad)
        radius: height / 2
        anchors.centerIn: centreTexts
        color: Colors.pieCentre
        opacity: 0.55
    }
    Column {
        id: centreTexts
        anchors.centerIn: parent
        spacing: -Persistent.H * 0.008
        FitText {
            id: wattsText
            objectName: pie.wattsName
            text: pie.watts
            width: pie.textSpace
            height: contentHeight
            color: Colors.text
            style: Text.Outline
            styleColor: Colors.pieCentre
            font.pixelSize: Persistent.H * 0.034
            font.bold: true
        }
        FitText {
            id: unitText
            objectName: pie.unitName
            text: pie.unit
            width: pie.textSpace
            height: contentHeight
            color: Colors.text
            style: Text.Outline
            styleColor: Colors.pieCentre
            font.pixelSize: Persistent.H * 0.017
        }
    }
}
