import QtQuick

// The floor with one endless full-window animation: a frame whenever the display can take one.
Window {
    width: 960
    height: 700
    visible: true
    title: "animated"
    color: "#F4F4F6"
    // Redraws the whole window every frame, for ever.
    Rectangle {
        anchors.fill: parent
        color: "#5B4FD6"
        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: 0.2; to: 1; duration: 900 }
            NumberAnimation { from: 1; to: 0.2; duration: 900 }
        }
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
        text: "25:00"
        font.pixelSize: 72
    }
}
