import QtQuick
import Orlisk.Ui

// The keyboard focus mark around a round or rounded control: an accent ring just outside its parent.
Rectangle {
    // The corner radius of the control it surrounds.
    property real targetRadius: 0

    anchors.fill: parent
    anchors.margins: -4
    radius: targetRadius + 4
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
}
