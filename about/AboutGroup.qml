import QtQuick
import QtQuick.Layouts

// One group of the about panel: its caption (a small grey upper-case title with an icon), then its card 8 units
// below. The card is the group's child, after the caption, and fills the width (Layout.fillWidth).
// A layout rather than a positioner: the panel's layout lays out a child layout before it reads its size, and a
// page built asynchronously otherwise can keep a group at the size it had before its card was made.
ColumnLayout {
    id: group

    property string caption
    property string icon

    Layout.fillWidth: true
    spacing: 8

    AboutCaption {
        Layout.fillWidth: true
        text: group.caption
        icon: group.icon
    }
}
