import QtQuick
import Orlisk.Ui

// The mark of keyboard focus: an accent ring, by default just outside its parent (a control with corners of
// `targetRadius`). A ring inside its control sets `anchors.margins` and `radius` itself.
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
