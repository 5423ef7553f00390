// A thin white line dividing the figures of a dashboard page.
import QtQuick

Rectangle {
    color: "white"
    opacity: 0.25
}
