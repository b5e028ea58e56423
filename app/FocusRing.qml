import QtQuick
import Orlisk.Ui

// The visible mark of keyboard focus on the shell's controls.
Rectangle {
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    radius: 4
}
