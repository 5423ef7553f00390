// A thin white line dividing the figures of a dashboard page.
import QtQuick
import Spokewise.Controllers

Rectangle {
    color: Colors.line
    opacity: 0.25
}
