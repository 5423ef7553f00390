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

    // A soft disc under the centre texts keeps them readable on every ring colour,
    // including the all-white pies shown before the first pedal-sector data.
    Rectangle {
        width: pie.width * 0.36
        height: width
        radius: width / 2
        anchors.centerIn: parent
        color: "#0b1f44"
        opacity: 0.55
    }
    Text {
        id: wattsText
        objectName: pie.wattsName
        text: pie.watts
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: -Persistent.H * 0.004
        color: "white"
        style: Text.Outline
        styleColor: "#0b1f44"
        font.pixelSize: Persistent.H * 0.034
        font.bold: true
    }
    FitText {
        objectName: pie.unitName
        text: pie.unit
        width: pie.width * 0.5
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: wattsText.bottom
        anchors.topMargin: -Persistent.H * 0.004
        color: "white"
        style: Text.Outline
        styleColor: "#0b1f44"
        font.pixelSize: Persistent.H * 0.017
    }
}
