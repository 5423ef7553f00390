// The Back tab at the bottom centre of the list screens: the back arrow and its label in the
// back-text blue on a light band of its own, so that the label reads on it.
import QtQuick
import Spokewise.Controllers

Tab {
    objectName: "backTab"
    icon: "icon_back_blue"
    centerX: 0.5
    labelColor: Colors.backText
    bandColor: Colors.backBand
}
