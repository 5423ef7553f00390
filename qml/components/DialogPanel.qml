// A dialog's opaque panel picture with its question and its two answers written over it in the
// rider's language: Yes on the left half of the answer row (panel y 292 to 460), No on the
// right half. The touch areas over the answers are the dialog's own.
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

    Label {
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
    AnswerRow {
        width: panel.width
        y: 292 * panel.ps
        answers: [{ name: panel.answerNamePrefix + "YesLabel", text: panel.yes,
                    colour: Colors.dialogYes },
                  { name: panel.answerNamePrefix + "NoLabel", text: panel.no,
                    colour: Colors.dialogText }]
    }
}
