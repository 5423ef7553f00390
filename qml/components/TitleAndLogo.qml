// The title image and the product logo, placed as every screen that shows them expects.
import QtQuick

Item {
    readonly property real sw: persistent.W
    readonly property real sh: persistent.H

    Image {
        id: titleImage
        source: "qrc:/pic/icon_title.png"
        width: sw * 0.48
        height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
        x: (sw - width) / 2
        y: sh * 0.09 - height / 2
        smooth: true
        mipmap: true
    }

    Image {
        id: logo
        source: "qrc:/pic/icon_logol.png"
        // The scale that fits 80 % of the width, reduced on wide screens.
        readonly property real fitScale: sourceSize.width > 0 ? sw * 0.8 / sourceSize.width : 0
        readonly property real drawScale: Math.max(0, fitScale - (persistent.WH > 0.56
                                                                   ? 2 * (persistent.WH - 0.56) : 0))
        width: sourceSize.width * drawScale
        height: sourceSize.height * drawScale
        x: (sw - width) / 2
        y: sh * 0.45 - height / 2
        smooth: true
        mipmap: true
    }
}
