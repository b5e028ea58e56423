import QtQuick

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
}
