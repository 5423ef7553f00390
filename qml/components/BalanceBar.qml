// A vertical balance bar: the track with 33 segments, lit from the bottom up to `lit`.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Item {
    id: bar
    property int lit
    readonly property real ps: Persistent.picScale

    width: track.width
    height: track.height

    Image {
        id: track
        source: "qrc:/pic/rectBar.png"
        width: sourceSize.width * bar.ps
        height: sourceSize.height * bar.ps
        mipmap: true
    }
    Repeater {
        model: 33
        Image {
            id: segment
            required property int index
            source: "qrc:/pic/barFill.png"
            width: sourceSize.width * bar.ps
            height: sourceSize.height * bar.ps
            // Segment k (from 1) is centred at (36, 446 - 13k) of the track image.
            x: 36 * bar.ps - width / 2
            y: (446 - 13 * (index + 1)) * bar.ps - height / 2
            visible: index < bar.lit
            mipmap: true
        }
    }
}
