// Ride result, both sides: the stored ride as titled sections of values in a vertical scroll
// list, the FTP tip under it, the frame over it, and the Home and Share tabs.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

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
    readonly property color textColor: trainer ? "white" : "#3c4350"
    readonly property color lineColor: trainer ? Qt.rgba(1, 1, 1, 0.45) : "#b7c0cf"
    readonly property real listTop: sh * (trainer ? 0.15 : 0.5)
    // The frame's tab band begins at 86 % of the height: the list ends above it so that no
    // row hides under the tabs.
    readonly property real listBottom: sh * (trainer ? 0.83 : 0.855)
    readonly property real rowHeight: sh * 0.046
    readonly property real sidePadding: sw * 0.06

    Rectangle {
        visible: !screen.trainer
        x: screen.sw * 0.03
        y: screen.listTop - screen.sh * 0.012
        width: screen.sw * 0.94
        height: screen.listBottom - y
        radius: screen.sw * 0.035
        color: "#eef2f8"
    }

    Flickable {
        objectName: "valueList"
        x: screen.sw * 0.03
        y: screen.listTop
        width: screen.sw * 0.94
        height: screen.listBottom - screen.listTop
        contentWidth: width
        contentHeight: content.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A Column of Repeaters, not a lazy view: every value text exists, scrolled in or not.
        Column {
            id: content
            width: parent.width
            bottomPadding: screen.sh * 0.03

            Repeater {
                model: screen.controller.sections
                Column {
                    id: section
                    required property var modelData
                    width: content.width

                    Text {
                        width: parent.width - 2 * screen.sidePadding
                        x: screen.sidePadding
                        height: screen.sh * 0.052
                        verticalAlignment: Text.AlignBottom
                        bottomPadding: screen.sh * 0.006
                        text: section.modelData.title
                        color: screen.textColor
                        font.pixelSize: screen.sh * 0.026
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: screen.sh * 0.014
                        elide: Text.ElideRight
                    }

                    Repeater {
                        model: section.modelData.rows
                        Item {
                            id: row
                            required property var modelData
                            width: content.width
                            height: screen.rowHeight

                            Text {
                                x: screen.sidePadding + screen.sw * 0.02
                                width: parent.width * 0.56
                                height: parent.height
                                verticalAlignment: Text.AlignVCenter
                                text: row.modelData.title
                                color: screen.textColor
                                opacity: 0.85
                                font.pixelSize: screen.sh * 0.022
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: screen.sh * 0.012
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: row.modelData.name
                                x: parent.width * 0.6
                                width: parent.width * 0.4 - screen.sidePadding
                                height: parent.height
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                text: row.modelData.value
                                color: screen.textColor
                                font.pixelSize: screen.sh * 0.024
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: screen.sh * 0.012
                            }
                        }
                    }

                    Rectangle {
                        x: screen.sidePadding
                        width: parent.width - 2 * screen.sidePadding
                        height: Math.max(1, screen.sh * 0.0015)
                        color: screen.lineColor
                    }
                }
            }

            // The FTP tip, on a light box so that its dark red reads on either side.
            Item {
                width: content.width
                height: tipBox.height + screen.sh * 0.025
                visible: screen.controller.ftpTipShown

                Rectangle {
                    id: tipBox
                    x: screen.sidePadding
                    y: screen.sh * 0.02
                    width: parent.width - 2 * screen.sidePadding
                    height: tipColumn.height + screen.sh * 0.02
                    radius: screen.sw * 0.025
                    color: "#fbecec"

                    Column {
                        id: tipColumn
                        width: parent.width - screen.sw * 0.06
                        anchors.centerIn: parent
                        spacing: screen.sh * 0.004

                        Text {
                            objectName: "ftpTipValue"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: screen.controller.ftpTip
                            color: "#8e1414"
                            font.pixelSize: screen.sh * 0.02
                        }
                        Text {
                            objectName: "ftpTipFieldsValue"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: screen.controller.ftpTipFields
                            color: "#8e1414"
                            font.pixelSize: screen.sh * 0.018
                        }
                    }
                }
            }
        }
    }

    Image {
        width: screen.sw
        height: screen.sh
        source: "qrc:/pic/bar.png"
    }

    Repeater {
        model: [
            { name: "homeTab", pic: "icon_home", key: "_HOME", at: 1 / 6 },
            { name: "shareTab", pic: "icon_share", key: "_SHARE", at: 5 / 6 }
        ]
        Item {
            id: tab
            required property var modelData
            readonly property real centreX: screen.sw * modelData.at

            Image {
                source: "qrc:/pic/" + tab.modelData.pic + ".png"
                width: sourceSize.width * Persistent.picScale
                height: sourceSize.height * Persistent.picScale
                x: parent.centreX - width / 2
                y: screen.sh * 0.915 - height / 2
                mipmap: true
            }
            Text {
                width: screen.sw * 0.3
                x: parent.centreX - width / 2
                y: screen.sh * 0.95
                horizontalAlignment: Text.AlignHCenter
                text: screen.controller.texts.get(tab.modelData.key)
                color: "white"
                font.pixelSize: screen.sh * 0.02
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: screen.sh * 0.012
            }
            Rectangle {
                objectName: tab.modelData.name
                width: screen.sw / 5
                height: width
                x: parent.centreX - width / 2
                y: screen.sh * 0.93 - height / 2
                color: "white"
                opacity: Persistent.testAlpha
                MouseArea {
                    anchors.fill: parent
                    onClicked: tab.modelData.name === "homeTab" ? screen.controller.home()
                                                      : screen.controller.share()
                }
            }
        }
    }
}
