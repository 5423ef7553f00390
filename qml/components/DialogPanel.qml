// A dialog's opaque panel picture with its question and its two answers written over it in the
// rider's language: Yes on the left half of the answer row (panel y 292 to 460), No on the
// right half. The touch areas over the answers are the dialog's own.
pragma ComponentBehavior: Bound
import QtQuick
import Spokewise.Controllers

Image {
    id: panel
    property string question
    property string questionName
    property real questionCentreY  // in panel pixels
    property real questionSize: Persistent.H * 0.03
    property real questionWidth: width * 0.9
    property string yes
    property string no
    property string answerNamePrefix  // "endRide": endRideYesLabel, endRideNoLabel
    readonly property real ps: Persistent.picScale

    width: sourceSize.width * ps
    height: sourceSize.height * ps
    mipmap: true

    Text {
        objectName: panel.questionName
        text: panel.question
        width: panel.questionWidth
        x: (panel.width - width) / 2
        y: panel.questionCentreY * panel.ps - height / 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Colors.dialogText
        font.pixelSize: panel.questionSize
    }
    Repeater {
        model: [{ name: "YesLabel", text: panel.yes, colour: Colors.dialogYes, left: 0 },
                { name: "NoLabel", text: panel.no, colour: Colors.dialogText, left: 0.5 }]
        FitText {
            id: answer
            required property var modelData
            objectName: panel.answerNamePrefix + modelData.name
            text: modelData.text
            x: panel.width * (modelData.left + 0.03)
            width: panel.width * 0.44
            height: 168 * panel.ps
            y: 292 * panel.ps
            color: modelData.colour
            font.pixelSize: 54 * panel.ps
            font.bold: true
        }
    }
}
