import QtQuick
import Orlisk.Ui

// The mark of keyboard focus: an accent ring around its parent, a control with corners of `targetRadius`,
// `outset` units outside its edge (on the edge at 0, inside it when negative). Shown while the control's
// focus came from the keyboard: bind `visible` to its `visualFocus`.
Outline {
    // The corner radius of the control it surrounds.
    property real targetRadius: 0
    property real outset: 4

    anchors.fill: parent
    anchors.margins: -outset
    radius: targetRadius + outset
    lineWidth: 2
    color: Theme.accent
}
