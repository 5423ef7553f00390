// The title image and the product logo, placed as every screen that shows them expects.
import QtQuick
import Spokewise.Controllers

Item {
    id: layer
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    // Screens with a header of their own show the logo alone.
    property bool titleShown: true

    Image {
        id: titleImage
        visible: layer.titleShown
        source: "qrc:/pic/icon_title.png"
        width: layer.sw * 0.48
        height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
        x: (layer.sw - width) / 2
        y: layer.sh * 0.09 - height / 2
        smooth: true
        mipmap: true
    }

    Image {
        id: logo
        source: "qrc:/pic/icon_logol.png"
        // The scale that fits 80 % of the width, reduced on wide screens.
        readonly property real fitScale: sourceSize.width > 0 ? layer.sw * 0.8 / sourceSize.width
                                                              : 0
        readonly property real drawScale: Math.max(0, fitScale - (Persistent.WH > 0.56
                                                                  ? 2 * (Persistent.WH - 0.56)
                                                                  : 0))
        width: sourceSize.width * drawScale
        height: sourceSize.height * drawScale
        x: (layer.sw - width) / 2
        y: layer.sh * 0.45 - height / 2
        smooth: true
        mipmap: true
    }
}
