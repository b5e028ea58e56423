import QtQuick
import QtQuick.Layouts
import Orlisk.Ui

// The thin line between two rows of a card, indented 20 units from both ends.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.preferredHeight: 1
    implicitHeight: 1
    color: Theme.track
}
