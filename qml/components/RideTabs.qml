// The ride-control slots of the bottom tab bar: Stop (left), Pause or Resume (right) and Play
// (middle), each shown in the ride states its controls say. Lies over the whole screen.
import QtQuick
import Spokewise.Controllers

Item {
    id: tabs
    required property RideControls ride
    // The screen whose texts name the tabs for a screen reader.
    required property SceneController screen

    Tab {
        objectName: "stopTab"
        spoken: tabs.screen.texts.get("STOP")
        icon: "icon_stop"
        centerX: 1 / 6
        visible: tabs.ride.stopShown
        onTriggered: tabs.ride.stop()
    }
    Tab {
        objectName: "playTab"
        spoken: tabs.screen.texts.get("PLAY")
        icon: "icon_play"
        centerX: 3 / 6
        visible: tabs.ride.playShown
        onTriggered: tabs.ride.play()
    }
    Tab {
        objectName: "pauseTab"
        spoken: tabs.screen.texts.get("PAUSE")
        icon: "icon_pause"
        centerX: 5 / 6
        visible: tabs.ride.pauseShown
        onTriggered: tabs.ride.pause()
    }
    Tab {
        objectName: "resumeTab"
        spoken: tabs.screen.texts.get("RESUME")
        icon: "icon_play"
        centerX: 5 / 6
        visible: tabs.ride.resumeShown
        onTriggered: tabs.ride.resume()
    }
}
