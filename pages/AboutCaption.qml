import QtQuick
import QtQuick.Layouts
import Orlisk.Problems
import Orlisk.Ui

// The caption of a group of the about panel: a small icon and the group's title, grey.
RowLayout {
    id: caption

    property string text
    property string icon

    Layout.fillWidth: true
    Layout.leftMargin: 6
    Layout.rightMargin: 6
    spacing: 6

    ProblemIcon {
        Layout.preferredWidth: 14
        Layout.preferredHeight: 14
        name: caption.icon
        color: Theme.secondaryText
    }
    Text {
        Layout.fillWidth: true
        text: caption.text
        color: Theme.secondaryText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: caption.text
    }
}
