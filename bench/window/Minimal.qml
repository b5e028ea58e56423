import QtQuick

Window {
    width: 960
    height: 700
    visible: true
    title: "minimal"
    color: "#F4F4F6"
    Text { anchors.centerIn: parent; text: "25:00"; font.pixelSize: 72 }
}
