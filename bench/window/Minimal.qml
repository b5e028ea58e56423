import QtQuick

// The floor: a bare window with what the timer shows at its least, a time and a ring, counting down once a
// second (one frame a second).
Window {
    id: floor
    width: 960
    height: 700
    visible: true
    title: "minimal"
    color: "#F4F4F6"
    property int remaining: 25 * 60
    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: floor.remaining = Math.max(0, floor.remaining - 1)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 280
        height: 280
        radius: 140
        color: "transparent"
        border.width: 10
        border.color: "#E6E6EB"
    }
    Text {
        anchors.centerIn: parent
        text: Math.floor(floor.remaining / 60) + ":" + String(floor.remaining % 60).padStart(2, "0")
        font.pixelSize: 72
    }
}
