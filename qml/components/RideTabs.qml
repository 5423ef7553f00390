// The ride-control slots of the bottom tab bar: Stop (left), Pause or Resume (right) and Play
// (middle), each shown in the ride states its controls say. Lies over the whole screen.
import QtQuick
import Spokewise.Controllers

Item {
    id: tabs
    required property RideControls ride

    Tab {
        objectName: "stopTab"
        icon: "icon_stop"
        centerX: 1 / 6
        visible: tabs.ride.stopShown
        onTriggered: tabs.ride.stop()
    }
    Tab {
        objectName: "pauseTab"
        icon: "icon_pause"
        centerX: 5 / 6
        visible: tabs.ride.pauseShown
        onTriggered: tabs.ride.pause()
    }
    Tab {
        objectName: "playTab"
        icon: "icon_play"
        centerX: 3 / 6
        visible: tabs.ride.playShown
        onTriggered: tabs.ride.play()
    }
    Tab {
        objectName: "resumeTab"
        icon: "icon_play"
        centerX: 5 / 6
        visible: tabs.ride.resumeShown
        onTriggered: tabs.ride.resume()
    }
}
