// The value list of a stored ride, shared by the result and detail screens: its sections of
// titled values in a vertical scroll list, the FTP tip under them. Every value text exists,
// scrolled in or not (a Column of Repeaters, not a lazy view), so scripts can read them all.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Flickable {
    id: list
    required property RideValues values
    property color textColor: Colors.text
    property color lineColor: Colors.faintLine
    readonly property real sw: Persistent.W
    readonly property real sh: Persistent.H
    readonly property real rowHeight: sh * 0.046
    readonly property real sidePadding: sw * 0.06

    objectName: "valueList"
    contentWidth: width
    contentHeight: content.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: content
        width: parent.width
        bottomPadding: list.sh * 0.03

        Repeater {
            model: list.values.sections
            Column {
                id: section
                required property var modelData
                width: content.width

                Label {
                    width: parent.width - 2 * list.sidePadding
                    x: list.sidePadding
                    height: list.sh * 0.052
                    verticalAlignment: Text.AlignBottom
                    bottomPadding: list.sh * 0.006
                    text: section.modelData.title
                    color: list.textColor
                    font.pixelSize: list.sh * 0.026
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: list.sh * 0.014
                    elide: Text.ElideRight
                }

                Repeater {
                    model: section.modelData.rows
                    Item {
                        id: row
                        required property var modelData
                        width: content.width
                        height: list.rowHeight

                        Label {
                            x: list.sidePadding + list.sw * 0.02
                            width: parent.width * 0.56
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: row.modelData.title
                            color: list.textColor
                            opacity: 0.85
                            font.pixelSize: list.sh * 0.022
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: list.sh * 0.012
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: row.modelData.name
                            x: parent.width * 0.6
                            width: parent.width * 0.4 - list.sidePadding
                            height: parent.height
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            text: row.modelData.value
                            color: list.textColor
                            font.pixelSize: list.sh * 0.024
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: list.sh * 0.012
                        }
                    }
                }

                Rectangle {
                    x: list.sidePadding
                    width: parent.width - 2 * list.sidePadding
                    height: Math.max(1, list.sh * 0.0015)
                    color: list.lineColor
                }
            }
        }

        // The FTP tip, on a light box so that its dark red reads on either side.
        Item {
            width: content.width
            height: tipBox.height + list.sh * 0.025
            visible: list.values.ftpTipShown

            Rectangle {
                id: tipBox
                x: list.sidePadding
                y: list.sh * 0.02
                width: parent.width - 2 * list.sidePadding
                height: tipColumn.height + list.sh * 0.02
                radius: list.sw * 0.025
                color: Colors.tipBox

                Column {
                    id: tipColumn
                    width: parent.width - list.sw * 0.06
                    anchors.centerIn: parent
                    spacing: list.sh * 0.004

                    Label {
                        objectName: "ftpTipValue"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: list.values.ftpTip
                        color: Colors.tipText
                        font.pixelSize: list.sh * 0.02
                    }
                    Label {
                        objectName: "ftpTipFieldsValue"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: list.values.ftpTipFields
                        color: Colors.tipText
                        font.pixelSize: list.sh * 0.018
                    }
                }
            }
        }
    }
}
