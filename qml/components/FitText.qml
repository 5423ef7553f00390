// A one-line text that shrinks to its width instead of running over it (long languages).
import QtQuick

Label {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 6
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
